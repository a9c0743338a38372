#pragma once

// The server's lines of a game's start at a four- or three-player table, as a seated player
// receives them: rules, seats, dice, the hand start and the deal. The deal comes from one fixed
// shuffle, so the hands, the dora indicator and the wall agree with one another.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmor::test {

struct DealScript {
    bool sanma = false;
    QStringList names;          // server seats 0..
    std::vector<int> winds;     // by server seat
    std::vector<std::vector<int>> hands; // by server seat, as sent
    std::vector<int> dora, uradora;
    int dice1 = 3, dice2 = 4;

    // The lines without the "8%" of table messages.
    QStringList lines() const
    {
        const int n = sanma ? 3 : 4;
        QStringList out;
        out << (sanma ? QStringLiteral("r%0%1%1%0%0%1%0%0") : QStringLiteral("r%0%1%0%0%0%1%0%0"));
        QStringList seat{QStringLiteral("2")};
        for (int i = 0; i < n; ++i) seat << names[i];
        for (int i = 0; i < n; ++i) seat << QString::number(sanma ? 35000 : 25000);
        for (int i = 0; i < n; ++i) seat << QStringLiteral("%1.5").arg(1500 + 100 * i);
        for (int i = 0; i < n; ++i) seat << QString::number(winds[i]);
        seat << QStringLiteral("server1");
        for (int i = 0; i < n; ++i) seat << QString::number(100 * i - 50);   // chips
        for (int i = 0; i < n; ++i) seat << QStringLiteral("1600.0");         // season rates
        static const int countries[4] = {102, 229, 60, 76};
        for (int i = 0; i < n; ++i) seat << QString::number(countries[i]);
        for (int i = 0; i < n; ++i) seat << QString::number(i == 2 ? 1 : 0); // chat blocked
        for (int i = 0; i < n; ++i) seat << QStringLiteral("30");             // season games
        static const int games[4] = {50, 150, 450, 12000};
        for (int i = 0; i < n; ++i) seat << QString::number(games[i]);
        for (int i = 0; i < n; ++i) seat << QStringLiteral("2.400");
        for (int i = 0; i < n; ++i) seat << QStringLiteral("2.500");
        out << seat.join(u'%');
        out << QStringLiteral("53%") + QString::number(dice1) + u'%' + QString::number(dice2);
        out << QStringLiteral("3%0%1%0%0");
        QStringList deal{QStringLiteral("4")};
        for (const auto& hand : hands)
            for (int code : hand) deal << QString::number(code);
        for (int code : dora) deal << QString::number(code);
        for (int code : uradora) deal << QString::number(code);
        out << deal.join(u'%');
        return out;
    }
    QStringList table_lines() const
    {
        QStringList out;
        for (const QString& l : lines()) out << QStringLiteral("8%") + l;
        return out;
    }
};

// The own player sits at server seat 0 and holds South (four players) or West (three players).
inline DealScript deal_script(bool sanma, const QString& own = QStringLiteral("Taro"))
{
    DealScript d;
    d.sanma = sanma;
    d.names = sanma ? QStringList{own, QStringLiteral("Hana"), QStringLiteral("Ken")}
                    : QStringList{own, QStringLiteral("Hana"), QStringLiteral("Ken"), QStringLiteral("Yui")};
    d.winds = sanma ? std::vector<int>{2, 0, 1} : std::vector<int>{1, 2, 3, 0};
    std::vector<int> deck;
    for (int code = 0; code < 34; ++code) {
        if (sanma && code >= 1 && code <= 7)
            continue;
        for (int copy = 0; copy < 4; ++copy)
            // One red five of each suit: 35, 36, 37.
            deck.push_back(copy == 0 && (code == 4 || code == 13 || code == 22) ? 35 + code / 9 : code);
    }
    const int size = static_cast<int>(deck.size());
    std::vector<int> shuffled(deck.size());
    for (int k = 0; k < size; ++k)
        shuffled[static_cast<std::size_t>(k)] = deck[static_cast<std::size_t>((k * 37) % size)];
    const int n = sanma ? 3 : 4;
    const auto plain = [](int c) { return c == 35 ? 4 : c == 36 ? 13 : c == 37 ? 22 : c; };
    for (int i = 0; i < n; ++i) {
        std::vector<int> hand(shuffled.begin() + 13 * i, shuffled.begin() + 13 * (i + 1));
        std::stable_sort(hand.begin(), hand.end(), [&](int a, int b) { return plain(a) < plain(b); });
        d.hands.push_back(hand);
    }
    for (int k = 0; k < 5; ++k) {
        d.dora.push_back(shuffled[static_cast<std::size_t>(size - 6 - 2 * k)]);
        d.uradora.push_back(shuffled[static_cast<std::size_t>(size - 5 - 2 * k)]);
    }
    return d;
}

} // namespace velmor::test
