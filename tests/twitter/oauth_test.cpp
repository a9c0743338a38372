#include "twitter/oauth.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmor::oauth;

namespace {

// The base string of one published example: method, URL and its normalised parameter string,
// with the status value (when the example posts one) appended the way the client appends it.
struct Published {
    const char* name;
    const char* method;
    const char* url;
    const char* parameters;
    const char* statusText; // the plain status text, or ""
    const char* consumerSecret;
    const char* tokenSecret;
    const char* baseString;
    const char* signature; // "" where the example publishes no secrets
};

const Published kPublished[] = {
    {"twitter developer documentation: a signed status update", "POST",
     "https://api.twitter.com/1.1/statuses/update.json",
     "include_entities=true&oauth_consumer_key=xvz1evFS4wEEPTGEFPHBog&oauth_nonce="
     "kYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg&oauth_signature_method=HMAC-SHA1&oauth_timestamp=1318622958&"
     "oauth_token=370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9weJAEb&oauth_version=1.0",
     "Hello Ladies + Gentlemen, a signed OAuth request!", "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw",
     "LswwdoUaIvS8ltyTt5jkRh4J50vUPVVHtR2YPi5kE",
     "POST&https%3A%2F%2Fapi.twitter.com%2F1.1%2Fstatuses%2Fupdate.json&include_entities%3Dtrue%26oauth_consumer_"
     "key%3Dxvz1evFS4wEEPTGEFPHBog%26oauth_nonce%3DkYjzVBB8Y0ZFabxSWbWovY3uYSQ2pTgmZeNu2VS4cg%26oauth_signature_"
     "method%3DHMAC-SHA1%26oauth_timestamp%3D1318622958%26oauth_token%3D370773112-GmHxMAgYyLbNEtIKZeRNFsMKPR9EyMZeS9"
     "weJAEb%26oauth_version%3D1.0%26status%3DHello%2520Ladies%2520%252B%2520Gentlemen%252C%2520a%2520signed%2520"
     "OAuth%2520request%2521",
     "hCtSmYh+iHYCEqBWrE7C7hYmtUk="},
    {"RFC 5849 3.4.1: the signature base string", "POST", "http://example.com/request",
     "a2=r%20b&a3=2%20q&a3=a&b5=%3D%253D&c%40=&c2=&oauth_consumer_key=9djdj82h48djs9d2&oauth_nonce=7d8f3e4a&"
     "oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131201&oauth_token=kkk9d7dh3k39sjv7",
     "", "", "",
     "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2"
     "%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_method%3DHMAC-SHA1%26"
     "oauth_timestamp%3D137131201%26oauth_token%3Dkkk9d7dh3k39sjv7",
     ""},
    {"RFC 5849 1.2: temporary credentials", "POST", "https://photos.example.net/initiate",
     "oauth_callback=http%3A%2F%2Fprinter.example.com%2Fready&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=wIjqoS&"
     "oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131200",
     "", "kd94hf93k423kf44", "",
     "POST&https%3A%2F%2Fphotos.example.net%2Finitiate&oauth_callback%3Dhttp%253A%252F%252Fprinter.example.com%252F"
     "ready%26oauth_consumer_key%3Ddpf43f3p2l4k3l03%26oauth_nonce%3DwIjqoS%26oauth_signature_method%3DHMAC-SHA1%26"
     "oauth_timestamp%3D137131200",
     "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
    {"RFC 5849 1.2: a protected resource", "GET", "http://photos.example.net/photos",
     "file=vacation.jpg&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_nonce=chapoH&oauth_signature_method=HMAC-SHA1&"
     "oauth_timestamp=137131202&oauth_token=nnch734d00sl2jdk&size=original",
     "", "kd94hf93k423kf44", "pfkkdhi9sl3r4s00",
     "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpf43f3p2l4k3l03%26"
     "oauth_nonce%3DchapoH%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131202%26oauth_token%3D"
     "nnch734d00sl2jdk%26size%3Doriginal",
     "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
};

} // namespace

TEST(OAuthSigning, ReproducesThePublishedExamples)
{
    for (const Published& p : kPublished) {
        SCOPED_TRACE(p.name);
        const QString status = StatusValue(QByteArray(p.statusText));
        const QString base = BaseString(p.method, p.url, p.parameters, status);
        EXPECT_EQ(base, QString(p.baseString));
        if (*p.signature) {
            EXPECT_EQ(Signature(base, SigningKey(p.consumerSecret, p.tokenSecret)), QString(p.signature));
        }
    }
}

TEST(OAuthSigning, PercentEncodingKeepsOnlyUnreservedCharacters)
{
    const std::pair<QString, const char*> cases[] = {
        {"abc", "abc"},
        {"a b!", "a%20b%21"},
        {"~._-", "~._-"},
        {"&=+/%", "%26%3D%2B%2F%25"},
        {QString::fromUtf8("é"), "%C3%A9"},
        {QString::fromUtf8("あ"), "%E3%81%82"},
        {QString::fromUtf8("😀"), "%F0%9F%98%80"}, // a surrogate pair is one character
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PercentEncode(in), QString(out)) << in.toStdString();
    EXPECT_EQ(PercentEncodeKeepWide(QString::fromUtf8("é あ😀")), QString::fromUtf8("%C3%A9%20あ😀"));
}

TEST(OAuthSigning, StatusTextGoesRawIntoTheBodyWhenWideAndEncodedIntoTheBaseString)
{
    struct Case {
        const char* text;
        QByteArray body;
        const char* baseTail;
    };
    const Case cases[] = {
        {"a b!", "status=a%20b%21", "a%2520b%2521"},
        {"あ", QByteArray("status=") + "\xE3\x81\x82", "%25E3%2581%2582"},
        {"Ж", QByteArray("status=") + "\xD0\x96", "%25D0%2596"},
        {"é", "status=%C3%A9", "%25C3%25A9"},
        // Mixed: the wide character stays raw, the blank and "é" are escaped.
        {"あ é", QByteArray("status=") + "\xE3\x81\x82" + "%20%C3%A9", "%25E3%2581%2582%2520%25C3%25A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString v = StatusValue(QByteArray(c.text));
        EXPECT_EQ(StatusBody(v), c.body);
        const QString base = BaseString("POST", "http://h/1/statuses/update.xml", "oauth_version=1.0", v);
        EXPECT_TRUE(base.endsWith("%26status%3D" + QString(c.baseTail))) << base.toStdString();
    }
}

TEST(OAuthSigning, ParameterStringOfEachRequest)
{
    Parameters p;
    p.consumerKey = "KEY";
    p.nonce = "NONCE";
    p.timestamp = "1300000000";
    EXPECT_EQ(ParameterString(p), QString("oauth_callback=oob&oauth_consumer_key=KEY&oauth_nonce=NONCE&oauth_"
                                          "signature_method=HMAC-SHA1&oauth_timestamp=1300000000&oauth_token=&"
                                          "oauth_version=1.0"));
    p.token = "RT";
    p.verifier = "1234";
    EXPECT_EQ(ParameterString(p), QString("oauth_callback=oob&oauth_consumer_key=KEY&oauth_nonce=NONCE&oauth_"
                                          "signature_method=HMAC-SHA1&oauth_timestamp=1300000000&oauth_token=RT&"
                                          "oauth_verifier=1234&oauth_version=1.0"));
    p.callback = false;
    p.verifier.clear();
    EXPECT_EQ(ParameterString(p), QString("oauth_consumer_key=KEY&oauth_nonce=NONCE&oauth_signature_method=HMAC-"
                                          "SHA1&oauth_timestamp=1300000000&oauth_token=RT&oauth_version=1.0"));
    EXPECT_EQ(SigningKey("CS", ""), QString("CS&"));
}

TEST(OAuthSigning, HeaderLinesKeepTheirOwnFieldOrder)
{
    const HeaderValues v{"KEY", "NONCE", "1300000000", "TOK", "1234", "a+b/c="};
    EXPECT_EQ(RequestTokenHeader({"KEY", "NONCE", "1300000000", "", "", "a+b/c="}),
              QString("Authorization: OAuth oauth_nonce=\"NONCE\", oauth_callback=\"oob\", oauth_token=\"\", "
                      "oauth_signature_method=\"HMAC-SHA1\", oauth_timestamp=\"1300000000\", "
                      "oauth_consumer_key=\"KEY\", oauth_signature=\"a%2Bb%2Fc%3D\", oauth_version=\"1.0\""));
    EXPECT_EQ(AccessTokenHeader(v),
              QString("Authorization: OAuth oauth_nonce=\"NONCE\", oauth_callback=\"oob\", oauth_token=\"TOK\", "
                      "oauth_verifier=\"1234\", oauth_signature_method=\"HMAC-SHA1\", oauth_timestamp=\"1300000000\", "
                      "oauth_consumer_key=\"KEY\", oauth_signature=\"a%2Bb%2Fc%3D\", oauth_version=\"1.0\""));
    EXPECT_EQ(StatusUpdateHeader(v),
              QString("Authorization: OAuth oauth_consumer_key=\"KEY\", oauth_signature_method=\"HMAC-SHA1\", "
                      "oauth_timestamp=\"1300000000\", oauth_nonce=\"NONCE\", oauth_version=\"1.0\", "
                      "oauth_token=\"TOK\",  oauth_signature=\"a%2Bb%2Fc%3D\""));
}

TEST(OAuthSigning, NonceIsTwentyCapitalsAndTimeRoundsToTheNearestSecond)
{
    int next = 0;
    EXPECT_EQ(MakeNonce([&](int n) { return next++ % n; }), QString("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(MakeNonce([](int n) { return n - 1; }), QString(20, u'Z'));
    EXPECT_EQ(UnixTime(1499), 1);
    EXPECT_EQ(UnixTime(1500), 2);
    EXPECT_EQ(UnixTime(1318622958000), 1318622958);
}
