#include "app/form_setting.h"

#include "app/captions.h"
#include "app/form1.h"
#include "app/windows.h"
#include "base/data_folder.h"
#include "base/ini_file.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmor {

namespace {
const QString kSection = QStringLiteral("SETTING");
constexpr CaptionText kTitle{"APP_CAPTION_SETTING", "設定", "Settings"};
constexpr CaptionText kLanguage{"APP_LABEL_LANGUAGE", "表示言語", "Language"};
constexpr CaptionText kTranslation{"APP_LABEL_TRANSLATION", "チャット翻訳", "Chat translation"};
constexpr CaptionText kCountry{"APP_LABEL_COUNTRY", "国", "Country"};
constexpr CaptionText kOk{"APP_LABEL_OK", "OK", "OK"};
constexpr CaptionText kCancel{"APP_LABEL_CANCEL", "キャンセル", "Cancel"};

int clamp_id(int value, int count, int fallback) { return value >= 0 && value < count ? value : fallback; }
} // namespace

Tform_setting::Tform_setting(TI18n& i18n, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tform_setting"));
    register_caption_text(i18n, this, kTitle);
    language_cb = new QComboBox(this);
    language_cb->addItems({QStringLiteral("Japanese"), QStringLiteral("English"),
                           QStringLiteral("Chinese(simplified)"), QStringLiteral("Chinese(traditional)")});
    translation_sb = new QSpinBox(this);
    translation_sb->setRange(0, kTranslationCount - 1);
    country_cb = new QComboBox(this);
    country_cb->addItems(country_names());
    country_cb->setMaxVisibleItems(20);
    okB = new QPushButton(this);
    register_caption_text(i18n, okB, kOk);
    auto* cancelB = new QPushButton(this);
    register_caption_text(i18n, cancelB, kCancel);

    auto* form = new QFormLayout;
    auto* l1 = new QLabel(this);
    register_caption_text(i18n, l1, kLanguage);
    auto* l2 = new QLabel(this);
    register_caption_text(i18n, l2, kTranslation);
    auto* l3 = new QLabel(this);
    register_caption_text(i18n, l3, kCountry);
    form->addRow(l1, language_cb);
    form->addRow(l2, translation_sb);
    form->addRow(l3, country_cb);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okB);
    buttons->addWidget(cancelB);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(okB, &QPushButton::clicked, this, &Tform_setting::okBClick);
    connect(cancelB, &QPushButton::clicked, this, [this] {
        showValues();
        reject();
    });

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

void Tform_setting::readIni()
{
    const IniFile ini(data_path(QStringLiteral("mj.ini")));
    language_id = clamp_id(ini.readInteger(kSection, QStringLiteral("LANGUAGE"), 0), 4, 0);
    translation_id = clamp_id(ini.readInteger(kSection, QStringLiteral("TRANSLATION"), kTranslationJapanese),
                              kTranslationCount, kTranslationJapanese);
    country_id = clamp_id(ini.readInteger(kSection, QStringLiteral("COUNTRY"), kCountryJapan), kCountryCount,
                          kCountryJapan);
    last_table_list_requested = ini.readInteger(kSection, QStringLiteral("LAST_TABLE_LIST"), 0);
    last_table_level_requested = ini.readInteger(kSection, QStringLiteral("LAST_TABLE_LEVEL"), 0);
}

void Tform_setting::writeIni() const
{
    IniFile ini(data_path(QStringLiteral("mj.ini")));
    ini.writeInteger(kSection, QStringLiteral("LANGUAGE"), language_id);
    ini.writeInteger(kSection, QStringLiteral("TRANSLATION"), translation_id);
    ini.writeInteger(kSection, QStringLiteral("COUNTRY"), country_id);
    ini.writeInteger(kSection, QStringLiteral("LAST_TABLE_LIST"), last_table_list_requested);
    ini.writeInteger(kSection, QStringLiteral("LAST_TABLE_LEVEL"), last_table_level_requested);
    ini.save();
}

void Tform_setting::showValues()
{
    language_cb->setCurrentIndex(language_id);
    translation_sb->setValue(translation_id);
    country_cb->setCurrentIndex(country_id);
}

void Tform_setting::set_country_p(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    country_id = ok && id >= 0 && id < kCountryCount ? id : kCountryJapan;
    country_cb->setCurrentIndex(country_id);
}

void Tform_setting::okBClick()
{
    language_id = language_cb->currentIndex();
    translation_id = translation_sb->value();
    country_id = country_cb->currentIndex();
    if (Tform1* f = form1())
        f->set_language_p(language_id);
    accept();
}

} // namespace velmor
