#include "media/tile_pictures.h"

#include <array>

namespace velmor {

namespace {

constexpr std::array<const char*, kPictureCodeCount> kFaces{
    "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9",
    "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9",
    "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9",
    "ton", "nan", "sya", "pei", "haku", "hatu", "tyun",
    "ura",
    "m5r", "p5r", "s5r", "m3r", "p3r", "s3r", "haku_r",
    "top", "top_yoko", "top_yoko", "tehai_naname", "naname", "ura_sita"};

constexpr std::array<const char*, kPictureSetCount> kSeats{"me", "simo", "toi", "kami"};

struct Cell {
    int w = 0;
    int h = 0; // 0 × 0: the class keeps the cloned size
};

// Width × height for sets 0 and 2, by class, for the columns: faces (0-41, 47), 42, 43, 44, 45, 46.
constexpr Cell kClassTable[kSizeClassCount][6] = {
    {{150, 200}, {120, 80}, {130, 80}, {130, 80}, {120, 104}, {120, 180}},
    {{52, 68}, {52, 35}, {68, 35}, {57, 35}, {51, 44}, {52, 78}},
    {{38, 50}, {38, 27}, {50, 27}, {43, 27}, {38, 33}, {38, 57}},
    {{33, 44}, {33, 22}, {40, 21}, {34, 21}, {30, 26}, {30, 45}},
    {{30, 40}, {}, {}, {}, {}, {}},
    {{40, 54}, {40, 27}, {}, {}, {}, {}},
};

int column(int code)
{
    switch (code) {
    case 42: return 1;
    case 43: return 2;
    case 44: return 3;
    case 45: return 4;
    case 46: return 5;
    default: return 0;
    }
}

} // namespace

QSize size_for_set(QSize size, int set)
{
    return (set == 1 || set == 3) ? size.transposed() : size;
}

bool valid_picture_code(int code) { return code >= 0 && code < kPictureCodeCount; }
bool valid_picture_set(int set) { return set >= 0 && set < kPictureSetCount; }

QString tile_face_name(int code)
{
    return valid_picture_code(code) ? QString::fromLatin1(kFaces[static_cast<std::size_t>(code)]) : QString();
}

QString seat_suffix(int set)
{
    return valid_picture_set(set) ? QString::fromLatin1(kSeats[static_cast<std::size_t>(set)]) : QString();
}

QString tile_template_name(int code, int set)
{
    if (!valid_picture_code(code) || !valid_picture_set(set))
        return {};
    // Made once: every tile laid on the table looks its template up by this name, and building it
    // each time was a good part of a deal's cost. Copies share the text.
    static const auto names = [] {
        std::array<std::array<QString, kPictureSetCount>, kPictureCodeCount> all;
        for (int c = 0; c < kPictureCodeCount; ++c)
            for (int s = 0; s < kPictureSetCount; ++s)
                all[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] =
                    QStringLiteral("img_") + tile_face_name(c) + u'_' + seat_suffix(s);
        return all;
    }();
    return names[static_cast<std::size_t>(code)][static_cast<std::size_t>(set)];
}

QSize tile_template_size(int code, int set)
{
    if (!valid_picture_code(code) || !valid_picture_set(set))
        return {};
    switch (code) {
    case 42: return size_for_set(QSize(52, 35), set);
    case 43:
    case 44: return size_for_set(QSize(68, 35), set);
    case 45: return set == 0 ? QSize(50, 44) : size_for_set(QSize(51, 44), set);
    case 46: return size_for_set(QSize(52, 78), set);
    default: return size_for_set(QSize(52, 68), set);
    }
}

std::optional<QSize> tile_class_size(int code, int set, int sizeClass)
{
    if (!valid_picture_code(code) || !valid_picture_set(set) || sizeClass < 0 || sizeClass >= kSizeClassCount)
        return std::nullopt;
    const Cell c = kClassTable[sizeClass][column(code)];
    if (c.w == 0)
        return std::nullopt;
    return size_for_set(QSize(c.w, c.h), set);
}

QSize tile_size(int code, int set, int sizeClass)
{
    return tile_class_size(code, set, sizeClass).value_or(tile_template_size(code, set));
}

bool is_face_code(int code) { return (code >= 0 && code <= 33) || (code >= 35 && code <= 41); }
bool is_red_code(int code) { return code >= 35 && code <= 41; }

} // namespace velmor
