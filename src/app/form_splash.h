#pragma once

#include <QPixmap>
#include <QWidget>

class QProgressBar;

namespace velmor {

// The steps of the start-up that the splash bar shows: the live table scene fills one picture list
// of its pools per step.
extern const int kStartupSteps;

// Shown while the windows are created; the scenes advance its bar while they fill their pools.
class Tform_splash : public QWidget {
    Q_OBJECT
public:
    explicit Tform_splash(QWidget* parent = nullptr);
    ~Tform_splash() override;

    // Raises the counter by one and sets the bar to it: at once for the last step, else at most
    // once a frame (a bar's value repaints it and the splash under it on the spot).
    void step_p();
    // The counter back to 0 and the bar's maximum set.
    void restart_p(int maximum);

    QProgressBar* ProgressBar1 = nullptr;
    int progress = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The gradient and the titles, drawn once: the bar's repaints show the splash through it.
    void paintBackground(QPainter& p);
    QPixmap background_;
    // When the bar was last set (the program's clock), none before the first step.
    qint64 barSetAtMs_ = -1;
};

} // namespace velmor
