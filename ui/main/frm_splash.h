#pragma once
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace zv::ui {

// A start picture that shows for two seconds, or until it is clicked, and then gives way to the
// main window. The program starts with the main window directly, so nothing shows it.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    QLabel* picLogo;
    QTimer* Timer1;  // 2000 ms

    // The picture of the language ("StartE.jpg" or "StartC.jpg" in the program folder); starts the timer.
    void Form_Load();
    // The timer's tick and a click on the picture: the splash goes and the main window shows.
    void Finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_showMainWindow;
    bool m_finished = false;
};

}  // namespace zv::ui
