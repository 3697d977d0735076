#pragma once
#include <QMainWindow>

namespace zv::ui {

// The program's main window.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // Re-applies the texts of the current language to the whole window.
    void Form_ReLoad();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    bool m_unloaded = false;
};

}  // namespace zv::ui
