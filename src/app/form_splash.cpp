#include "app/form_splash.h"

#include "app/dialog_frame.h"
#include "app/windows.h"
#include "base/clock.h"
#include "media/tile_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>

namespace velmor {

const int kStartupSteps = kPictureSetCount * kPictureCodeCount;

Tform_splash::Tform_splash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tform_splash"));
    setFixedSize(400, 240);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(9, height() - 17 - 9, 382, 17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, kStartupSteps);
    ProgressBar1->setValue(1);
    centre_on_screen(this);
    detail::set_form_splash(this);
}

Tform_splash::~Tform_splash() { detail::set_form_splash(nullptr); }

void Tform_splash::step_p()
{
    ++progress;
    constexpr qint64 kFrameMs = 16;
    const int value = std::min(progress, ProgressBar1->maximum());
    const qint64 now = Clock::current().nowMs();
    if (value < ProgressBar1->maximum() && barSetAtMs_ >= 0 && now - barSetAtMs_ < kFrameMs)
        return;
    ProgressBar1->setValue(value);
    barSetAtMs_ = now;
}

void Tform_splash::restart_p(int maximum)
{
    progress = 0;
    ProgressBar1->setMaximum(std::max(1, maximum));
    ProgressBar1->setValue(0);
    barSetAtMs_ = -1;
}

void Tform_splash::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (background_.isNull() || background_.devicePixelRatio() != ratio) {
        background_ = QPixmap(size() * ratio);
        background_.setDevicePixelRatio(ratio);
        background_.fill(Qt::transparent);
        QPainter b(&background_);
        paintBackground(b);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

void Tform_splash::paintBackground(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1d, 0x5c, 0x3a));
    g.setColorAt(1, QColor(0x0c, 0x2e, 0x1c));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xf2, 0xe6, 0xc8));
    QFont title = font();
    title.setPointSize(30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 50, width(), 60), Qt::AlignCenter, QStringLiteral("Velmor"));
    QFont sub = font();
    sub.setPointSize(11);
    p.setFont(sub);
    p.setPen(QColor(0xc9, 0xd8, 0xcc));
    p.drawText(QRect(0, 110, width(), 30), Qt::AlignCenter, QStringLiteral("麻雀  ·  Riichi Mahjong"));
    p.setPen(QColor(0x7f, 0xa8, 0x8e));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace velmor
