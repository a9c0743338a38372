#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

namespace velmor::vg {

class TvgObject;

// A painted decoration of its parent object: it shows on the object whose child it is.
// Attaching and detaching is re-parenting: setParent(image) shows it there (leaving the previous
// parent), setParent(nullptr) detaches it. Several effects can sit on one object at once.
//
// An effect is not owned by its parent: whoever created it keeps it (a window's member, a
// scene's store). Destroying an attached effect detaches it first; destroying the object
// detaches its effects (except those that came with a clone of the object, which die with it).
class TvgEffect {
public:
    enum class Kind { Glow, InnerGlow, Shadow };

    virtual ~TvgEffect();
    TvgEffect(const TvgEffect&) = delete;
    TvgEffect& operator=(const TvgEffect&) = delete;

    Kind kind() const { return kind_; }

    TvgObject* parent() const { return parent_; }
    void setParent(TvgObject* parent);

    // Enabled: a disabled effect stays attached and is not drawn.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Softness: the width of the blur, 0 (hard) .. about 10; 1 is 5 object units (7 for a glow).
    qreal softness() const { return softness_; }
    void setSoftness(qreal s);

    // Opacity 0..1 of the whole decoration.
    qreal opacity() const { return opacity_; }
    void setOpacity(qreal o);

    // The decoration's colour (GlowColor / ShadowColor).
    QColor color() const { return color_; }
    void setColor(const QColor& c);

    // A parentless copy with the same settings.
    virtual std::unique_ptr<TvgEffect> clone() const = 0;

    // Painted under the content (glow, shadow) or over it (inner glow).
    bool paintsOverContent() const { return kind_ == Kind::InnerGlow; }
    // How far the decoration reaches outside the object, in object units.
    virtual qreal outerMargin() const;
    // Where the decoration's top-left corner lies relative to the object's, for a mask made by
    // renderDecoration.
    virtual QPointF decorationOffset() const;
    // The decoration for an object whose content has the alpha mask `mask` (premultiplied ARGB of
    // the object's size), in the effect's colour at full opacity; opacity is applied when painted.
    virtual QImage renderDecoration(const QImage& mask) const = 0;

    // The settings that shape the decoration (not Enabled, not Opacity, not where a shadow
    // falls), as text for cache keys.
    QString settingsKey() const;
    // Changes with every setting, so that painted decorations know when to be made again.
    quint64 version() const { return version_; }
    // The blur radius in object units.
    virtual qreal blurRadius() const;

protected:
    TvgEffect(Kind kind, QColor color, qreal softness, qreal opacity);
    void copySettingsInto(TvgEffect& other) const;
    void changed();

private:
    Kind kind_;
    TvgObject* parent_ = nullptr;
    bool enabled_ = true;
    QColor color_;
    qreal softness_;
    qreal opacity_;
    quint64 version_ = 1;

    friend class TvgObject;
};

// Outer glow: a soft halo of GlowColor around the object's outline.
class TvgGlowEffect final : public TvgEffect {
public:
    TvgGlowEffect(QColor glowColor = QColor(0xFF, 0xD7, 0x00), qreal softness = 1.2, qreal opacity = 0.9);
    QColor glowColor() const { return color(); }
    void setGlowColor(const QColor& c) { setColor(c); }
    std::unique_ptr<TvgEffect> clone() const override;
    QImage renderDecoration(const QImage& mask) const override;
    // A halo reaches further than an inner glow or a shadow of the same softness.
    qreal blurRadius() const override;
};

// Inner glow: GlowColor shading the object inwards from its outline.
class TvgInnerGlowEffect final : public TvgEffect {
public:
    TvgInnerGlowEffect(QColor glowColor = QColor(0xFF, 0xD7, 0x00), qreal softness = 2, qreal opacity = 0.8);
    QColor glowColor() const { return color(); }
    void setGlowColor(const QColor& c) { setColor(c); }
    std::unique_ptr<TvgEffect> clone() const override;
    qreal outerMargin() const override { return 0; }
    QPointF decorationOffset() const override { return {}; }
    QImage renderDecoration(const QImage& mask) const override;
};

// Drop shadow: the object's outline in ShadowColor, softened and moved Distance units towards
// Direction (degrees; 0 = right, 90 = down, y growing downwards).
class TvgShadowEffect final : public TvgEffect {
public:
    TvgShadowEffect(qreal distance = 6, qreal direction = 45, qreal softness = 0.2, qreal opacity = 0.6,
                    QColor shadowColor = Qt::black);
    QColor shadowColor() const { return color(); }
    void setShadowColor(const QColor& c) { setColor(c); }
    qreal distance() const { return distance_; }
    void setDistance(qreal d);
    qreal direction() const { return direction_; }
    void setDirection(qreal degrees);
    std::unique_ptr<TvgEffect> clone() const override;
    qreal outerMargin() const override;
    QPointF decorationOffset() const override;
    QImage renderDecoration(const QImage& mask) const override;

private:
    QPointF shift() const;
    qreal distance_;
    qreal direction_;
};

} // namespace velmor::vg
