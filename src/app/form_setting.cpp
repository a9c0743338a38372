#include "app/form_setting.h"

#include "app/captioned.h"
#include "app/dialog_frame.h"
#include "app/form1.h"
#include "app/windows.h"
#include "i18n/i18n.h"
#include "media/country_list.h"

#include <QButtonGroup>
#include <QShowEvent>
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

const char* const kDigitKeys[6] = {"APP_LABEL_COLOUR_YELLOW", "APP_LABEL_COLOUR_ORANGE", "APP_LABEL_COLOUR_PINK",
                                   "APP_LABEL_COLOUR_RED",    "APP_LABEL_COLOUR_WHITE",  "APP_LABEL_COLOUR_BLUE"};
const QColor kDigitSwatch[6] = {QColor(0xf5, 0xd3, 0x3b), QColor(0xf3, 0x9a, 0x2b), QColor(0xf2, 0x8f, 0xc0),
                                 QColor(0xe0, 0x39, 0x3e), QColor(0xf4, 0xf4, 0xf4), QColor(0x3b, 0x7f, 0xe0)};
const char* const kMatKeys[3] = {"APP_LABEL_MAT_BLUE", "APP_LABEL_MAT_GREEN", "APP_LABEL_MAT_BLACK"};
const QColor kMatSwatch[3] = {QColor(0x1d, 0x4f, 0x8c), QColor(0x1f, 0x6b, 0x3a), QColor(0x26, 0x26, 0x26)};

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

// The ids of the settings are the ids of the lists shown.
static_assert(ChoiceSettings::kCountries == velmor::kCountryCount);
static_assert(ChoiceSettings::kCountryJapan == velmor::kCountryJapan);

// The tile-size choices, in the order of their boxes.
constexpr int ChoiceSettings::*kSizeChoices[] = {
    &ChoiceSettings::size_id_sutehai, &ChoiceSettings::size_id_tehai_me, &ChoiceSettings::size_id_tehai_other,
    &ChoiceSettings::size_id_naki_me, &ChoiceSettings::size_id_naki_other,
};

// A flag of the settings, by its part and field.
template <auto Part, auto Field>
bool& stored(Settings& s)
{
    return (s.*Part).*Field;
}

} // namespace

const Tform_setting::CheckedChoice Tform_setting::kCheckedChoices[] = {
    {&Tform_setting::check_diff_always_on, &stored<&Settings::choices, &ChoiceSettings::diff_always_on>},
    {&Tform_setting::check_diff_always_on_replay, &stored<&Settings::choices, &ChoiceSettings::diff_always_on_replay>},
    {&Tform_setting::check_hide_taskbar, &stored<&Settings::choices, &ChoiceSettings::hide_taskbar>},
    {&Tform_setting::check_rate_season, &stored<&Settings::choices, &ChoiceSettings::bool_rate_season>},
    {&Tform_setting::check_avg_season, &stored<&Settings::choices, &ChoiceSettings::bool_avg_season>},
    {&Tform_setting::check_scale_naki, &stored<&Settings::choices, &ChoiceSettings::bool_on_scale_naki>},
    {&Tform_setting::check_scale_riti, &stored<&Settings::choices, &ChoiceSettings::bool_on_scale_riti>},
    {&Tform_setting::check_scale_agari, &stored<&Settings::choices, &ChoiceSettings::bool_on_scale_agari>},
    {&Tform_setting::check_physics, &stored<&Settings::choices, &ChoiceSettings::bool_on_physics>},
    {&Tform_setting::check_tehai_big, &stored<&Settings::choices, &ChoiceSettings::bool_on_tehai_big>},
    {&Tform_setting::check_slide_matihai, &stored<&Settings::choices, &ChoiceSettings::bool_on_slide_matihai>},
    {&Tform_setting::check_hint, &stored<&Settings::choices, &ChoiceSettings::bool_hint_on>},
    {&Tform_setting::check_twitter, &stored<&Settings::api, &ApiSettings::bool_twitter_on>},
    {&Tform_setting::check_keyboard, &stored<&Settings::options, &LobbyOptions::key_select>},
    {&Tform_setting::check_mjscore, &stored<&Settings::options, &LobbyOptions::log>},
    {&Tform_setting::check_space_cut, &stored<&Settings::options, &LobbyOptions::cut>},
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

Tform_setting::Tform_setting(TI18n& i18n, Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), i18n_(i18n)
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
    showValues();
    if (Tform1* f = form1()) {
        f->dispatcher().setSettingsTarget(this);
        f->set_language_p(settings_.choices.language_id);
    }
}

Tform_setting::~Tform_setting()
{
    if (Tform1* f = form1())
        f->dispatcher().setSettingsTarget(nullptr);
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
    button_size_reset = captioned<QPushButton>(i18n_, liveBox, QStringLiteral("APP_LABEL_SIZE_RESET_TABLE"));
    button_size_reset->setObjectName(QStringLiteral("button_size_reset"));
    connect(button_size_reset, &QPushButton::clicked, this, &Tform_setting::button_size_resetClick);
    liveL->addWidget(button_size_reset);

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
    button_size_reset_replay = captioned<QPushButton>(i18n_, replayBox, QStringLiteral("APP_LABEL_SIZE_RESET_REPLAY"));
    button_size_reset_replay->setObjectName(QStringLiteral("button_size_reset_replay"));
    connect(button_size_reset_replay, &QPushButton::clicked, this, &Tform_setting::button_size_reset_replayClick);
    replayL->addWidget(button_size_reset_replay);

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

void Tform_setting::showValues()
{
    const ChoiceSettings& c = settings_.choices;
    language_cb->setCurrentIndex(c.language_id);
    translation_cb->setCurrentIndex(c.translation_id);
    country_cb->setCurrentIndex(c.country_id);
    digit_group->button(c.digit_id)->setChecked(true);
    digit_group_replay->button(c.digit_id_replay)->setChecked(true);
    mat_group->button(c.mat)->setChecked(true);
    mat_group_replay->button(c.mat_replay)->setChecked(true);
    for (const CheckedChoice& choice : kCheckedChoices)
        (this->*choice.box)->setChecked(choice.stored(settings_));
    sound_cb->setCurrentIndex(c.sound_id);
    sound_replay_cb->setCurrentIndex(c.sound_id_replay);
    start_sound_cb->setCurrentIndex(c.start_sound_id);
    for (std::size_t i = 0; i < size_cb.size(); ++i)
        size_cb[i]->setCurrentIndex(c.*kSizeChoices[i]);
}

void Tform_setting::showEvent(QShowEvent* event)
{
    // A window coming back from the task bar keeps what is being edited in it.
    if (!event->spontaneous())
        showValues();
    QDialog::showEvent(event);
}

void Tform_setting::set_country_p(const QString& text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    settings_.choices.country_id = ok && id >= 0 && id < kCountryCount ? id : kCountryJapan;
    country_cb->setCurrentIndex(settings_.choices.country_id);
    settings_.choicesWritten();
}

void Tform_setting::okBClick()
{
    ChoiceSettings& c = settings_.choices;
    c.language_id = language_cb->currentIndex();
    c.translation_id = translation_cb->currentIndex();
    c.country_id = country_cb->currentIndex();
    c.digit_id = digit_group->checkedId();
    c.digit_id_replay = digit_group_replay->checkedId();
    c.mat = mat_group->checkedId();
    c.mat_replay = mat_group_replay->checkedId();
    for (const CheckedChoice& choice : kCheckedChoices)
        choice.stored(settings_) = (this->*choice.box)->isChecked();
    c.sound_id = sound_cb->currentIndex();
    c.sound_id_replay = sound_replay_cb->currentIndex();
    c.start_sound_id = start_sound_cb->currentIndex();
    for (std::size_t i = 0; i < size_cb.size(); ++i)
        c.*kSizeChoices[i] = size_cb[i]->currentIndex();
    settings_.choicesWritten();
    if (Tform1* f = form1())
        f->set_language_p(c.language_id);
    if (on_applied)
        on_applied();
    accept();
}

void Tform_setting::cancelBClick()
{
    showValues();
    reject();
}

void Tform_setting::button_size_resetClick()
{
    if (on_table_size_reset)
        on_table_size_reset();
}

void Tform_setting::button_size_reset_replayClick()
{
    if (on_replay_size_reset)
        on_replay_size_reset();
}

} // namespace velmor
