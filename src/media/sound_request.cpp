#include "media/sound_request.h"

#include <QXmlStreamReader>

namespace velmor {

namespace {

QString head(const QString& name)
{
    return QStringLiteral("<invoke name=\"") + name + QStringLiteral("\" returntype=\"null\">");
}

} // namespace

bool is_plain_sound_name(const QString& name)
{
    if (name.isEmpty() || name.size() > 64)
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

QString sound_request(const QString& name)
{
    return head(name) + QStringLiteral("</invoke>");
}

QString sound_request(const QString& name, int number)
{
    return head(name) + QStringLiteral("<arguments><number>") + QString::number(number) +
           QStringLiteral("</number></arguments></invoke>");
}

QString volume_request(const QString& volumeText)
{
    return head(QStringLiteral("set_volume")) + QStringLiteral("<arguments><string>") + volumeText.toHtmlEscaped() +
           QStringLiteral("</string></arguments></invoke>");
}

std::optional<SoundRequest> parse_sound_request(const QString& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("invoke"))
        return std::nullopt;
    SoundRequest request;
    request.name = reader.attributes().value(QLatin1String("name")).toString();
    if (!is_plain_sound_name(request.name))
        return std::nullopt;
    // The first argument, if any: <arguments><number>..</number></arguments> or <string>.
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("arguments")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            const bool number = reader.name() == QLatin1String("number");
            const bool string = reader.name() == QLatin1String("string");
            const QString value = reader.readElementText();
            if (number && !request.number && !request.text) {
                bool ok = false;
                const double v = value.trimmed().toDouble(&ok);
                if (ok && v >= -2147483648.0 && v <= 2147483647.0)
                    request.number = static_cast<int>(v);
            } else if (string && !request.number && !request.text) {
                request.text = value;
            }
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return request;
}

} // namespace velmor
