#include "app/form_setting.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/windows.h"
#include "base/data_folder.h"
#include "base/ini_file.h"
#include "i18n/i18n.h"
#include "media/country_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmor {

namespace {

const QString kSection = QStringLiteral("SETTING");
const QString kApi = QStringLiteral("API");

const char* const kDigitKeys[6] = {"APP_LABEL_COLOUR_YELLOW", "APP_LABEL_COLOUR_ORANGE", "APP_LABEL_COLOUR_PINK",
                                   "APP_LABEL_COLOUR_RED",    "APP_LABEL_COLOUR_WHITE",  "APP_LABEL_COLOUR_BLUE"};
const QColor kDigitSwatch[6] = {QColor(0xf5, 0xd3, 0x3b), QColor(0xf3, 0x9a, 0x2b), QColor(0xf2, 0x8f, 0xc0),
                                 QColor(0xe0, 0x39, 0x3e), QColor(0xf4, 0xf4, 0xf4), QColor(0x3b, 0x7f, 0xe0)};
const char* const kMatKeys[3] = {"APP_LABEL_MAT_BLUE", "APP_LABEL_MAT_GREEN", "APP_LABEL_MAT_BLACK"};
const QColor kMatSwatch[3] = {QColor(0x1d, 0x4f, 0x8c), QColor(0x1f, 0x6b, 0x3a), QColor(0x26, 0x26, 0x26)};

int clamp_id(int value, int count, int fallback) { return value >= 0 && value < count ? value : fallback; }

QIcon swatch(const QColor& colour)
{
    QPixmap p(28, 18);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 27, 17), 3, 3);
    return QIcon(p);
}

// The tile-size choices: their mj.ini keys, in the order written.
struct SizeChoice {
    const char* key;
    int Tform_setting::*value;
};
constexpr SizeChoice kSizeChoices[] = {
    {"SIZE_SUTEHAI", &Tform_setting::size_id_sutehai},
    {"SIZE_TEHAI_ME", &Tform_setting::size_id_tehai_me},
    {"SIZE_TEHAI_OTHER", &Tform_setting::size_id_tehai_other},
    {"SIZE_NAKI_ME", &Tform_setting::size_id_naki_me},
    {"SIZE_NAKI_OTHER", &Tform_setting::size_id_naki_other},
};

int mat_index(bool blue, bool green, bool black)
{
    if (blue)
        return 0;
    if (green)
        return 1;
    return black ? 2 : 0;
}

void set_mat(int index, bool& blue, bool& green, bool& black)
{
    blue = index == 0;
    green = index == 1;
    black = index == 2;
}

} // namespace

const Tform_setting::CheckedChoice Tform_setting::kCheckedChoices[] = {
    {&Tform_setting::check_diff_always_on, &Tform_setting::diffAlwaysOn_},
    {&Tform_setting::check_diff_always_on_replay, &Tform_setting::diffAlwaysOnReplay_},
    {&Tform_setting::check_hide_taskbar, &Tform_setting::hideTaskbar_},
    {&Tform_setting::check_rate_season, &Tform_setting::bool_rate_season},
    {&Tform_setting::check_avg_season, &Tform_setting::bool_avg_season},
    {&Tform_setting::check_scale_naki, &Tform_setting::bool_on_scale_naki},
    {&Tform_setting::check_scale_riti, &Tform_setting::bool_on_scale_riti},
    {&Tform_setting::check_scale_agari, &Tform_setting::bool_on_scale_agari},
    {&Tform_setting::check_physics, &Tform_setting::bool_on_physics},
    {&Tform_setting::check_tehai_big, &Tform_setting::bool_on_tehai_big},
    {&Tform_setting::check_slide_matihai, &Tform_setting::bool_on_slide_matihai},
    {&Tform_setting::check_hint, &Tform_setting::bool_hint_on},
    {&Tform_setting::check_twitter, &Tform_setting::bool_twitter_on},
};

QStringList setting_country_names() { return country_names(); }

QStringList setting_translation_names()
{
    return {QStringLiteral("Arabic"),     QStringLiteral("Bosnian"),        QStringLiteral("Bulgarian"),
            QStringLiteral("Catalan"),    QStringLiteral("Chinese (simplified)"), QStringLiteral("Chinese (traditional)"),
            QStringLiteral("Croatian"),   QStringLiteral("Czech"),          QStringLiteral("Danish"),
            QStringLiteral("Dutch"),      QStringLiteral("English"),        QStringLiteral("Estonian"),
            QStringLiteral("Finnish"),    QStringLiteral("French"),         QStringLiteral("German"),
            QStringLiteral("Greek"),      QStringLiteral("Haitian Creole"), QStringLiteral("Hebrew"),
            QStringLiteral("Hindi"),      QStringLiteral("Hmong Daw"),      QStringLiteral("Hungarian"),
            QStringLiteral("Indonesian"), QStringLiteral("Italian"),        QStringLiteral("Japanese"),
            QStringLiteral("Korean"),     QStringLiteral("Latvian"),        QStringLiteral("Lithuanian"),
            QStringLiteral("Malay"),      QStringLiteral("Maltese"),        QStringLiteral("Norwegian"),
            QStringLiteral("Persian"),    QStringLiteral("Polish"),         QStringLiteral("Portuguese"),
            QStringLiteral("Romanian"),   QStringLiteral("Russian"),        QStringLiteral("Serbian"),
            QStringLiteral("Slovak"),     QStringLiteral("Slovenian"),      QStringLiteral("Spanish"),
            QStringLiteral("Swedish"),    QStringLiteral("Thai"),           QStringLiteral("Turkish"),
            QStringLiteral("Ukrainian")};
}

Tform_setting::Tform_setting(TI18n& i18n, QWidget* parent) : QDialog(parent), i18n_(i18n)
{
    setObjectName(QStringLiteral("Tform_setting"));
    setModal(false);
    i18n.register_text(this, QStringLiteral("APP_CAPTION_SETTING"));
    tabs = new QTabWidget(this);
    const std::pair<QWidget*, const char*> pages[] = {
        {generalTab(), "APP_LABEL_SETTING_GENERAL"},
        {displayTab(), "APP_LABEL_SETTING_DISPLAY"},
        {tableTab(), "APP_LABEL_SETTING_TABLE"},
    };
    for (const auto& [w, key] : pages)
        add_captioned_tab(i18n, tabs, w, QString::fromLatin1(key));
    okB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_OK"));
    okB->setDefault(true);
    cancelB = captioned<QPushButton>(i18n, this, QStringLiteral("APP_LABEL_CANCEL"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(tabs, 1);
    layout->addLayout(button_row({okB, cancelB}));
    connect(okB, &QPushButton::clicked, this, &Tform_setting::okBClick);
    connect(cancelB, &QPushButton::clicked, this, &Tform_setting::cancelBClick);
    resize(560, 480);

    detail::set_form_setting(this);
    readIni();
    showValues();
    if (Tform1* f = form1()) {
        f->dispatcher().setSettingsTarget(this);
        f->set_language_p(language_id);
    }
}

Tform_setting::~Tform_setting()
{
    if (Tform1* f = form1())
        f->dispatcher().setSettingsTarget(nullptr);
    writeIni();
    detail::set_form_setting(nullptr);
}

namespace {
QButtonGroup* radios(QGroupBox* box, TI18n& i18n, const char* const* keys, const QColor* colours, int count,
                     const char* name)
{
    auto* buttons = new QButtonGroup(box);
    buttons->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < count; ++i) {
        auto* r = new QRadioButton(box);
        r->setIcon(swatch(colours[i]));
        r->setIconSize(QSize(28, 18));
        i18n.register_text(r, QString::fromLatin1(keys[i]));
        buttons->addButton(r, i);
        row->addWidget(r);
    }
    row->addStretch();
    return buttons;
}
} // namespace

QWidget* Tform_setting::generalTab()
{
    auto* w = new QWidget;
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    language_cb = new QComboBox(w);
    language_cb->setObjectName(QStringLiteral("language_cb"));
    language_cb->addItems({QStringLiteral("Japanese"), QStringLiteral("English"), QStringLiteral("Chinese(simplified)"),
                           QStringLiteral("Chinese(traditional)")});
    translation_cb = new QComboBox(w);
    translation_cb->setObjectName(QStringLiteral("translation_cb"));
    translation_cb->addItems(setting_translation_names());
    country_cb = new QComboBox(w);
    country_cb->setObjectName(QStringLiteral("country_cb"));
    country_cb->addItems(setting_country_names());
    country_cb->setMaxVisibleItems(20);
    for (QComboBox* c : {language_cb, translation_cb, country_cb})
        c->setMinimumWidth(240);
    form->addRow(captioned<QLabel>(i18n_, w, QStringLiteral("APP_LABEL_LANGUAGE")), language_cb);
    form->addRow(captioned<QLabel>(i18n_, w, QStringLiteral("APP_LABEL_TRANSLATION")), translation_cb);
    form->addRow(captioned<QLabel>(i18n_, w, QStringLiteral("APP_LABEL_COUNTRY")), country_cb);

    auto* lobbyBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_LOBBY"));
    auto* lobbyL = new QVBoxLayout(lobbyBox);
    check_mjscore = captioned<QCheckBox>(i18n_, lobbyBox, QStringLiteral("APP_LABEL_OPTION_MJSCORE"), QStringLiteral("check_mjscore"));
    check_space_cut = captioned<QCheckBox>(i18n_, lobbyBox, QStringLiteral("APP_LABEL_OPTION_SPACE_CUT"), QStringLiteral("check_space_cut"));
    check_twitter = captioned<QCheckBox>(i18n_, lobbyBox, QStringLiteral("APP_LABEL_OPTION_TWITTER"), QStringLiteral("check_twitter"));
    for (QCheckBox* c : {check_mjscore, check_space_cut, check_twitter})
        lobbyL->addWidget(c);

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(16, 16, 16, 16);
    v->addLayout(form);
    v->addSpacing(10);
    v->addWidget(lobbyBox);
    v->addStretch();
    return w;
}

QWidget* Tform_setting::displayTab()
{
    auto* w = new QWidget;
    auto* liveBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_LIVE_TABLE"));
    auto* liveL = new QVBoxLayout(liveBox);
    auto* digits = captioned<QGroupBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_DIGIT_COLOUR"));
    digit_group = radios(digits, i18n_, kDigitKeys, kDigitSwatch, kDigitColours, "digit_group");
    auto* mats = captioned<QGroupBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_MAT"));
    mat_group = radios(mats, i18n_, kMatKeys, kMatSwatch, 3, "mat_group");
    check_diff_always_on = captioned<QCheckBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_DIFF_ALWAYS_ON"), QStringLiteral("check_diff_always_on"));
    check_rate_season = captioned<QCheckBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_RATE_SEASON"), QStringLiteral("check_rate_season"));
    check_avg_season = captioned<QCheckBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_AVG_SEASON"), QStringLiteral("check_avg_season"));
    check_hide_taskbar = captioned<QCheckBox>(i18n_, liveBox, QStringLiteral("APP_LABEL_HIDE_TASKBAR"), QStringLiteral("check_hide_taskbar"));
    liveL->addWidget(digits);
    liveL->addWidget(mats);
    auto* checks = new QGridLayout;
    checks->addWidget(check_diff_always_on, 0, 0);
    checks->addWidget(check_hide_taskbar, 0, 1);
    checks->addWidget(check_rate_season, 1, 0);
    checks->addWidget(check_avg_season, 1, 1);
    liveL->addLayout(checks);

    auto* replayBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_REPLAY"));
    auto* replayL = new QVBoxLayout(replayBox);
    auto* digitsR = captioned<QGroupBox>(i18n_, replayBox, QStringLiteral("APP_LABEL_DIGIT_COLOUR"));
    digit_group_replay = radios(digitsR, i18n_, kDigitKeys, kDigitSwatch, kDigitColoursReplay, "digit_group_replay");
    auto* matsR = captioned<QGroupBox>(i18n_, replayBox, QStringLiteral("APP_LABEL_MAT"));
    mat_group_replay = radios(matsR, i18n_, kMatKeys, kMatSwatch, 3, "mat_group_replay");
    check_diff_always_on_replay = captioned<QCheckBox>(i18n_, replayBox, QStringLiteral("APP_LABEL_DIFF_ALWAYS_ON"), QStringLiteral("check_diff_always_on_replay"));
    replayL->addWidget(digitsR);
    replayL->addWidget(matsR);
    replayL->addWidget(check_diff_always_on_replay);

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(12, 12, 12, 12);
    v->addWidget(liveBox);
    v->addWidget(replayBox);
    v->addStretch();
    return w;
}

QWidget* Tform_setting::tableTab()
{
    auto* w = new QWidget;
    const auto numbered = [&](QComboBox* c, const char* key, int count) {
        i18n_.register_caption(c, QString::fromLatin1(key), [c, count](const QString& text) {
            const int current = c->currentIndex();
            c->clear();
            for (int i = 0; i < count; ++i)
                c->addItem(QString(text).replace(QStringLiteral("[num]"), QString::number(i + 1)));
            c->setCurrentIndex(current);
        });
    };
    auto* soundBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_SOUND"));
    auto* soundL = new QFormLayout(soundBox);
    sound_cb = new QComboBox(soundBox);
    sound_replay_cb = new QComboBox(soundBox);
    start_sound_cb = new QComboBox(soundBox);
    numbered(sound_cb, "APP_LABEL_SOUND_SET", kSoundSets);
    numbered(sound_replay_cb, "APP_LABEL_SOUND_SET", kSoundSets);
    numbered(start_sound_cb, "APP_LABEL_START_SOUND_N", kStartSounds);
    soundL->addRow(captioned<QLabel>(i18n_, soundBox, QStringLiteral("APP_LABEL_SOUND_LIVE")), sound_cb);
    soundL->addRow(captioned<QLabel>(i18n_, soundBox, QStringLiteral("APP_LABEL_SOUND_REPLAY")), sound_replay_cb);
    soundL->addRow(captioned<QLabel>(i18n_, soundBox, QStringLiteral("APP_LABEL_START_SOUND")), start_sound_cb);

    auto* sizeBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_TILE_SIZE"));
    auto* sizeL = new QGridLayout(sizeBox);
    const char* sizeKeys[5] = {"APP_LABEL_SIZE_SUTEHAI", "APP_LABEL_SIZE_TEHAI_ME", "APP_LABEL_SIZE_TEHAI_OTHER",
                               "APP_LABEL_SIZE_NAKI_ME", "APP_LABEL_SIZE_NAKI_OTHER"};
    for (int i = 0; i < 5; ++i) {
        size_cb[std::size_t(i)] = new QComboBox(sizeBox);
        numbered(size_cb[std::size_t(i)], "APP_LABEL_SIZE_N", kTileSizes);
        sizeL->addWidget(captioned<QLabel>(i18n_, sizeBox, sizeKeys[i]), i / 2, (i % 2) * 2);
        sizeL->addWidget(size_cb[std::size_t(i)], i / 2, (i % 2) * 2 + 1);
    }

    auto* effectBox = captioned<QGroupBox>(i18n_, w, QStringLiteral("APP_LABEL_SETTING_EFFECTS"));
    auto* effectL = new QGridLayout(effectBox);
    // Two to a row, in this order.
    const struct {
        QCheckBox* Tform_setting::*box;
        const char* key;
        const char* name;
    } effects[] = {
        {&Tform_setting::check_scale_naki, "APP_LABEL_SCALE_NAKI", "check_scale_naki"},
        {&Tform_setting::check_scale_riti, "APP_LABEL_SCALE_RITI", "check_scale_riti"},
        {&Tform_setting::check_scale_agari, "APP_LABEL_SCALE_AGARI", "check_scale_agari"},
        {&Tform_setting::check_physics, "APP_LABEL_PHYSICS", "check_physics"},
        {&Tform_setting::check_tehai_big, "APP_LABEL_TEHAI_BIG", "check_tehai_big"},
        {&Tform_setting::check_slide_matihai, "APP_LABEL_SLIDE_MATIHAI", "check_slide_matihai"},
        {&Tform_setting::check_hint, "APP_LABEL_HINT", "check_hint"},
        {&Tform_setting::check_keyboard, "APP_LABEL_OPTION_KEYBOARD", "check_keyboard"},
    };
    int position = 0;
    for (const auto& e : effects) {
        this->*e.box = captioned<QCheckBox>(i18n_, effectBox, QString::fromLatin1(e.key), QString::fromLatin1(e.name));
        effectL->addWidget(this->*e.box, position / 2, position % 2);
        ++position;
    }

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(12, 12, 12, 12);
    v->addWidget(soundBox);
    v->addWidget(sizeBox);
    v->addWidget(effectBox);
    v->addStretch();
    return w;
}

void Tform_setting::readIni()
{
    const IniFile ini(data_path(QStringLiteral("mj.ini")));
    const auto integer = [&](const char* key, int fallback, int count) {
        return clamp_id(ini.readInteger(kSection, QString::fromLatin1(key), fallback), count, fallback);
    };
    const auto boolean = [&](const char* key, bool fallback) {
        return ini.readBool(kSection, QString::fromLatin1(key), fallback);
    };
    language_id = integer("LANGUAGE", 0, 4);
    translation_id = integer("TRANSLATION", kTranslationJapanese, kTranslationCount);
    country_id = integer("COUNTRY", kCountryJapan, kCountryCount);
    last_table_list_requested = ini.readInteger(kSection, QStringLiteral("LAST_TABLE_LIST"), 0);
    last_table_level_requested = ini.readInteger(kSection, QStringLiteral("LAST_TABLE_LEVEL"), 0);
    digit_id = integer("DIGIT", 0, kDigitColours);
    digit_id_replay = integer("DIGIT_REPLAY", 0, kDigitColoursReplay);
    set_mat(integer("MAT", 0, 3), bool_mat_blue, bool_mat_green, bool_mat_black);
    set_mat(integer("MAT_REPLAY", 0, 3), bool_mat_blue_replay, bool_mat_green_replay, bool_mat_black_replay);
    bool_rate_season = boolean("RATE_SEASON", false);
    bool_avg_season = boolean("AVG_SEASON", false);
    bool_rate_season_replay = boolean("RATE_SEASON_REPLAY", false);
    bool_avg_season_replay = boolean("AVG_SEASON_REPLAY", false);
    diffAlwaysOn_ = boolean("DIFF_ALWAYS_ON", true);
    diffAlwaysOnReplay_ = boolean("DIFF_ALWAYS_ON_REPLAY", true);
    hideTaskbar_ = boolean("HIDE_TASKBAR", false);
    sound_id = integer("SOUND", 0, kSoundSets);
    sound_id_replay = integer("SOUND_REPLAY", 0, kSoundSets);
    start_sound_id = integer("START_SOUND", 0, kStartSounds);
    for (const SizeChoice& c : kSizeChoices)
        this->*c.value = integer(c.key, 2, kTileSizes);
    bool_on_scale_naki = boolean("SCALE_NAKI", false);
    bool_on_scale_riti = boolean("SCALE_RITI", false);
    bool_on_scale_agari = boolean("SCALE_AGARI", false);
    bool_on_physics = boolean("PHYSICS", false);
    bool_on_tehai_big = boolean("TEHAI_BIG", false);
    bool_on_slide_matihai = boolean("SLIDE_MATIHAI", false);
    bool_hint_on = boolean("HINT", false);
    bool_twitter_on = ini.readBool(kApi, QStringLiteral("TWITTER_ON"), false);
}

void Tform_setting::writeIni() const
{
    IniFile ini(data_path(QStringLiteral("mj.ini")));
    const auto integer = [&](const char* key, int value) { ini.writeInteger(kSection, QString::fromLatin1(key), value); };
    const auto boolean = [&](const char* key, bool value) { ini.writeBool(kSection, QString::fromLatin1(key), value); };
    integer("LANGUAGE", language_id);
    integer("TRANSLATION", translation_id);
    integer("COUNTRY", country_id);
    integer("LAST_TABLE_LIST", last_table_list_requested);
    integer("LAST_TABLE_LEVEL", last_table_level_requested);
    integer("DIGIT", digit_id);
    integer("DIGIT_REPLAY", digit_id_replay);
    integer("MAT", mat_index(bool_mat_blue, bool_mat_green, bool_mat_black));
    integer("MAT_REPLAY", mat_index(bool_mat_blue_replay, bool_mat_green_replay, bool_mat_black_replay));
    boolean("RATE_SEASON", bool_rate_season);
    boolean("AVG_SEASON", bool_avg_season);
    boolean("RATE_SEASON_REPLAY", bool_rate_season_replay);
    boolean("AVG_SEASON_REPLAY", bool_avg_season_replay);
    boolean("DIFF_ALWAYS_ON", diffAlwaysOn_);
    boolean("DIFF_ALWAYS_ON_REPLAY", diffAlwaysOnReplay_);
    boolean("HIDE_TASKBAR", hideTaskbar_);
    integer("SOUND", sound_id);
    integer("SOUND_REPLAY", sound_id_replay);
    integer("START_SOUND", start_sound_id);
    for (const SizeChoice& c : kSizeChoices)
        integer(c.key, this->*c.value);
    boolean("SCALE_NAKI", bool_on_scale_naki);
    boolean("SCALE_RITI", bool_on_scale_riti);
    boolean("SCALE_AGARI", bool_on_scale_agari);
    boolean("PHYSICS", bool_on_physics);
    boolean("TEHAI_BIG", bool_on_tehai_big);
    boolean("SLIDE_MATIHAI", bool_on_slide_matihai);
    boolean("HINT", bool_hint_on);
    ini.writeBool(kApi, QStringLiteral("TWITTER_ON"), bool_twitter_on);
    ini.save();
}

void Tform_setting::showValues()
{
    language_cb->setCurrentIndex(language_id);
    translation_cb->setCurrentIndex(translation_id);
    country_cb->setCurrentIndex(country_id);
    digit_group->button(digit_id)->setChecked(true);
    digit_group_replay->button(digit_id_replay)->setChecked(true);
    mat_group->button(mat_index(bool_mat_blue, bool_mat_green, bool_mat_black))->setChecked(true);
    mat_group_replay->button(mat_index(bool_mat_blue_replay, bool_mat_green_replay, bool_mat_black_replay))->setChecked(true);
    for (const CheckedChoice& c : kCheckedChoices)
        (this->*c.box)->setChecked(this->*c.value);
    sound_cb->setCurrentIndex(sound_id);
    sound_replay_cb->setCurrentIndex(sound_id_replay);
    start_sound_cb->setCurrentIndex(start_sound_id);
    for (std::size_t i = 0; i < size_cb.size(); ++i)
        size_cb[i]->setCurrentIndex(this->*kSizeChoices[i].value);
    if (const Tform1* f = form1()) {
        check_keyboard->setChecked(f->key_select);
        check_mjscore->setChecked(f->log);
        check_space_cut->setChecked(f->cut);
    }
}

void Tform_setting::set_country_p(const QString& text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    country_id = ok && id >= 0 && id < kCountryCount ? id : kCountryJapan;
    country_cb->setCurrentIndex(country_id);
}

void Tform_setting::okBClick()
{
    language_id = language_cb->currentIndex();
    translation_id = translation_cb->currentIndex();
    country_id = country_cb->currentIndex();
    digit_id = digit_group->checkedId();
    digit_id_replay = digit_group_replay->checkedId();
    set_mat(mat_group->checkedId(), bool_mat_blue, bool_mat_green, bool_mat_black);
    set_mat(mat_group_replay->checkedId(), bool_mat_blue_replay, bool_mat_green_replay, bool_mat_black_replay);
    for (const CheckedChoice& c : kCheckedChoices)
        this->*c.value = (this->*c.box)->isChecked();
    sound_id = sound_cb->currentIndex();
    sound_id_replay = sound_replay_cb->currentIndex();
    start_sound_id = start_sound_cb->currentIndex();
    for (std::size_t i = 0; i < size_cb.size(); ++i)
        this->*kSizeChoices[i].value = size_cb[i]->currentIndex();
    if (Tform1* f = form1()) {
        f->key_select = check_keyboard->isChecked();
        f->log = check_mjscore->isChecked();
        f->cut = check_space_cut->isChecked();
        f->set_language_p(language_id);
    }
    if (on_applied)
        on_applied();
    accept();
}

void Tform_setting::cancelBClick()
{
    showValues();
    reject();
}

} // namespace velmor
