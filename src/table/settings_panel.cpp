// The table settings panel on the scene: the colour of the score digits and the table mat, each
// taking effect at once, and the confirm button that returns the seat panels to the all-time
// figures.

#include "table/settings_panel.h"

#include "game/presentation/seat_panels.h"
#include "i18n/i18n.h"
#include "media/picture_store.h"
#include "table/form_table.h"

#include <QPointer>
#include <QToolButton>

namespace velmor {

namespace {
constexpr qreal kRowStep = 26;

SettingsPanelLayout make_layout()
{
    SettingsPanelLayout l;
    l.size = {158, 316};
    l.open_at = {632, 336};
    l.digit_title = {8, 4, 142, 18};
    for (int i = 0; i < SettingsPanelLayout::kDigitColours; ++i) {
        const qreal y = 26 + kRowStep * i;
        l.digit_sample[static_cast<std::size_t>(i)] = {14, y, 36, 22};
        l.digit_radio[static_cast<std::size_t>(i)] = {60, y + 2, 90, 18};
    }
    l.mat_title = {8, 158, 142, 18};
    for (int i = 0; i < SettingsPanelLayout::kMats; ++i) {
        const qreal x = 7 + 50 * i;
        l.mat_sample[static_cast<std::size_t>(i)] = {x, 182, 44, 41};
        l.mat_radio[static_cast<std::size_t>(i)] = {x - 3, 229, 50, 16};
    }
    l.ok_button = {39, 276, 80, 28};
    return l;
}

// The captions by colour and mat id.
constexpr const char* kDigitCaptions[SettingsPanelLayout::kDigitColours] = {
    "APP_LABEL_COLOUR_YELLOW", "APP_LABEL_COLOUR_ORANGE", "APP_LABEL_COLOUR_PINK", "APP_LABEL_COLOUR_RED",
    "APP_LABEL_COLOUR_WHITE"};
constexpr const char* kMatCaptions[SettingsPanelLayout::kMats] = {"APP_LABEL_MAT_BLUE", "APP_LABEL_MAT_GREEN",
                                                                  "APP_LABEL_MAT_BLACK"};

template <typename Item>
Item* placed(Item* item, const QRectF& at, const QString& name)
{
    item->setOwnedByParent(true);
    item->setPosition(at.topLeft());
    item->setSize(at.width(), at.height());
    item->setObjectName(name);
    return item;
}
} // namespace

const SettingsPanelLayout& settings_panel_layout()
{
    static const SettingsPanelLayout layout = make_layout();
    return layout;
}

void Tform_table::build_settings_panel_p()
{
    const SettingsPanelLayout& l = settings_panel_layout();
    panel_config->setSize(l.size.width(), l.size.height());
    panel_config->setCornerRadius(6);
    panel_config->setStrokeColor(QColor(0xC8, 0xA8, 0x48));

    // Captions follow the interface language; without text tables they stay empty.
    const auto caption = [this](QObject* owner, const char* key, std::function<void(const QString&)> apply) {
        if (links_.i18n)
            links_.i18n->register_caption(owner, QLatin1String(key), std::move(apply));
    };
    const auto title = [&](const QRectF& at, const char* key, const QString& name) {
        auto* label = placed(new vg::TvgLabel(panel_config), at, name);
        label->setFontSize(9);
        label->setFontColor(QColor(0xF0, 0xD8, 0x90));
        QPointer<vg::TvgLabel> alive = label;
        caption(label, key, [alive](const QString& t) {
            if (alive)
                alive->setText(t);
        });
        return label;
    };
    const auto radio = [&](const QRectF& at, const char* key, const QString& group, const QString& name,
                           qreal font_size) {
        auto* button = placed(new vg::TvgRadioButton(QString(), group, panel_config), at, name);
        button->setFontSize(font_size);
        QPointer<vg::TvgRadioButton> alive = button;
        caption(button, key, [alive](const QString& t) {
            if (alive)
                alive->setText(t);
        });
        return button;
    };

    label_digit_conf = title(l.digit_title, "APP_LABEL_DIGIT_COLOUR", QStringLiteral("label_digit_conf"));
    for (int c = 0; c < SettingsPanelLayout::kDigitColours; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QString colour = digit_colour_name(c);
        img_digit_conf[i] = placed(new vg::TvgImage(picture_p(QStringLiteral("img_digit_conf_") + colour), panel_config),
                                   l.digit_sample[i], QStringLiteral("img_digit_conf_") + colour);
        img_digit_conf[i]->setOnClick([this, c] { img_digit_confClick(c); });
        radio_digit[i] = radio(l.digit_radio[i], kDigitCaptions[i], QStringLiteral("group_digit_type"),
                               QStringLiteral("radio_digit_") + colour, 8);
        radio_digit[i]->setOnClick([this, c] { radio_digitClick(c); });
    }

    label_mat_select = title(l.mat_title, "APP_LABEL_MAT", QStringLiteral("label_mat_select"));
    for (int m = 0; m < SettingsPanelLayout::kMats; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const QString mat = mat_colour_name(m);
        img_mat_select[i] = placed(new vg::TvgImage(picture_p(QStringLiteral("img_mat_select_") + mat), panel_config),
                                   l.mat_sample[i], QStringLiteral("img_mat_select_") + mat);
        img_mat_select[i]->setOnClick([this, m] { img_mat_selectClick(m); });
        // A gold halo marks the chosen mat; it stays attached and is switched on and off.
        effect_mat_select[i] = std::make_unique<vg::TvgGlowEffect>(QColor(0xFF, 0xD7, 0x00), 0.8, 0.9);
        effect_mat_select[i]->setParent(img_mat_select[i]);
        effect_mat_select[i]->setEnabled(m == 0);
        radio_mat_select[i] = radio(l.mat_radio[i], kMatCaptions[i], QStringLiteral("group_mat"),
                                    QStringLiteral("radio_mat_select_") + mat, 7);
        radio_mat_select[i]->setOnClick([this, m] { radio_mat_selectClick(m); });
    }
    radio_digit[0]->setChecked(true);
    radio_mat_select[0]->setChecked(true);

    button_config_ok = placed(new vg::TvgButton(QString(), panel_config), l.ok_button, QStringLiteral("button_config_ok"));
    button_config_ok->setFontSize(10);
    QPointer<vg::TvgButton> ok = button_config_ok;
    caption(button_config_ok, "APP_LABEL_OK", [ok](const QString& t) {
        if (ok)
            ok->setText(t);
    });
    button_config_ok->setOnClick([this] { button_config_okClick(); });
    followSettings();
}

void Tform_table::followSettings()
{
    if (!links_.settings)
        return;
    const auto follow = [this] {
        // Only a change of the stored mat: a mat shown by its picture alone stays until then.
        const int mat = links_.settings->choices.mat;
        if (mat == followedMat_)
            return;
        followedMat_ = mat;
        set_mat_picture_p(mat);
    };
    follow();
    connect(&links_.settings->notice(), &SettingsNotice::choicesChanged, this, follow);
}

void Tform_table::button_configClick()
{
    const SettingsPanelLayout& l = settings_panel_layout();
    panel_config->setPosition(l.open_at);
    panel_config->setVisible(true);
    panel_config->bringToFront();
    button_size->setEnabled(false);
    button_config->setEnabled(false);
    button_key->setEnabled(true);
    button_haihu->setEnabled(true);
}

void Tform_table::choose_digit_p(int colour)
{
    if (!in_range(colour, SettingsPanelLayout::kDigitColours))
        return;
    radio_digit[static_cast<std::size_t>(colour)]->setChecked(true);
    if (links_.settings) {
        links_.settings->choices.digit_id = colour;
        links_.settings->choicesWritten();
    }
    if (mj)
        mj->update_digit_p();
}

void Tform_table::img_digit_confClick(int colour) { choose_digit_p(colour); }

void Tform_table::radio_digitClick(int colour) { choose_digit_p(colour); }

void Tform_table::choose_mat_p(int mat)
{
    if (!in_range(mat, SettingsPanelLayout::kMats))
        return;
    for (int m = 0; m < SettingsPanelLayout::kMats; ++m)
        radio_mat_select[static_cast<std::size_t>(m)]->setChecked(m == mat);
    for (int m = 0; m < SettingsPanelLayout::kMats; ++m)
        effect_mat_select[static_cast<std::size_t>(m)]->setEnabled(m == mat);
    for (int m = 0; m < SettingsPanelLayout::kMats; ++m) {
        if (radio_mat_select[static_cast<std::size_t>(m)]->isChecked()) {
            set_mat_picture_p(m);
            break;
        }
    }
}

void Tform_table::img_mat_selectClick(int mat) { choose_mat_p(mat); }

void Tform_table::radio_mat_selectClick(int mat)
{
    choose_mat_p(mat);
    if (links_.settings && in_range(mat, SettingsPanelLayout::kMats)) {
        links_.settings->choices.mat = mat;
        followedMat_ = mat;
        links_.settings->choicesWritten();
    }
}

void Tform_table::set_mat_picture_p(int mat)
{
    const QString name = mat_colour_name(mat);
    if (img_table && !name.isEmpty())
        img_table->setPicture(picture_p(QStringLiteral("img_mat_") + name));
}

void Tform_table::button_config_okClick()
{
    panel_config->setVisible(false);
    for (QToolButton* b : {button_key, button_size, button_config, button_haihu})
        b->setEnabled(true);
    // The controller reads the season switches from the settings.
    if (links_.settings) {
        links_.settings->choices.bool_rate_season = false;
        links_.settings->choices.bool_avg_season = false;
        links_.settings->choicesWritten();
    }
    if (!mj)
        return;
    // A three-player table leaves the empty left seat's labels as they are.
    mj->seat_panels.show_rates_p(mj->sanma_c ? 3 : 4);
}

} // namespace velmor
