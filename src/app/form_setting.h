#pragma once

#include "app/dispatch_targets.h"
#include "media/country_list.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class QPushButton;

namespace velmor {

class TI18n;

// The settings window: for now the ids the login command sends (interface language, chat
// translation language, country) and the last table list asked for. It is created last at start,
// reads mj.ini then (section "SETTING"), sets the interface language, and writes the section back
// when it is destroyed.
class Tform_setting : public QDialog, public SettingsTarget {
    Q_OBJECT
public:
    static constexpr int kCountryCount = velmor::kCountryCount;
    static constexpr int kCountryJapan = velmor::kCountryJapan;
    static constexpr int kTranslationCount = 43;
    static constexpr int kTranslationJapanese = 23;

    explicit Tform_setting(TI18n& i18n, QWidget* parent = nullptr);
    ~Tform_setting() override;

    // "20018": that entry of the country list; a text that is no number gives 102.
    void set_country_p(const QString& text) override;
    // The OK button: takes the choices and applies the language.
    void okBClick();

    int language_id = 0;
    int translation_id = kTranslationJapanese;
    int country_id = kCountryJapan;
    int last_table_list_requested = 0;
    int last_table_level_requested = 0;

    QComboBox* language_cb = nullptr;
    QSpinBox* translation_sb = nullptr;
    QComboBox* country_cb = nullptr;
    QPushButton* okB = nullptr;

private:
    void readIni();
    void writeIni() const;
    void showValues();
};

} // namespace velmor
