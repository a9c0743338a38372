#include "scene/tile_pictures.h"

#include <array>

namespace velmor::picture {

QString face_name(int code)
{
    static const std::array<const char*, kCodes> faces = {
        "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9",
        "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9",
        "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9",
        "ton", "nan", "sya", "pei", "haku", "hatu", "tyun", "ura",
        "m5r", "p5r", "s5r", "m3r", "p3r", "s3r", "haku_r",
        "top", "top_yoko", "top_yoko", "tehai_naname", "naname", "ura_sita"};
    if (code < 0 || code >= kCodes)
        return {};
    return QString::fromLatin1(faces[code]);
}

QString template_name(int code, int set)
{
    static const std::array<const char*, kSets> sets = {"me", "simo", "toi", "kami"};
    if (set < 0 || set >= kSets || code < 0 || code >= kCodes)
        return {};
    return QStringLiteral("img_") + face_name(code) + QLatin1Char('_') + QLatin1String(sets[set]);
}

QSizeF size_for_class(int code, int set, int size_class, QSizeF kept)
{
    // Width x height for sets 0 and 2; columns: plain faces (0-41, 47), 42, 43, 44, 45, 46.
    // {0, 0} keeps the picture's own size.
    static constexpr int table[6][6][2] = {
        {{150, 200}, {120, 80}, {130, 80}, {130, 80}, {120, 104}, {120, 180}},
        {{52, 68}, {52, 35}, {68, 35}, {57, 35}, {51, 44}, {52, 78}},
        {{38, 50}, {38, 27}, {50, 27}, {43, 27}, {38, 33}, {38, 57}},
        {{33, 44}, {33, 22}, {40, 21}, {34, 21}, {30, 26}, {30, 45}},
        {{30, 40}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
        {{40, 54}, {40, 27}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    if (set < 0 || set >= kSets || size_class < 0 || size_class > 5 || code < 0 || code >= kCodes)
        return kept;
    const int column = code >= kTop && code <= kSlanted ? code - kTop + 1 : 0;
    const int w = table[size_class][column][0];
    const int h = table[size_class][column][1];
    if (w == 0)
        return kept;
    return set % 2 == 0 ? QSizeF(w, h) : QSizeF(h, w);
}

} // namespace velmor::picture
