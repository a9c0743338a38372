#pragma once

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

    // Raises the counter by one and sets the bar to it.
    void step_p();

    QProgressBar* ProgressBar1 = nullptr;
    int progress = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmor
