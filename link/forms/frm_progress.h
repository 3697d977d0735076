#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace zv::link {

class CommEngine;

// The window shown while the radio is read or written: a bar and a percentage that follow the
// block being transferred. Its load sends the first frame, so loading it starts the conversation;
// the engine's ending unloads it. It has no buttons and cannot be closed by the user.
class FrmProgress : public QDialog {
    Q_OBJECT
public:
    explicit FrmProgress(CommEngine& engine, QWidget* parent = nullptr);
    ~FrmProgress() override;

    QProgressBar* ProgressBar1;
    QLabel* Label1;  // the text before the percentage
    QLabel* Label2;  // the percentage

    void SetProgressValue(int32_t rValue);

    // Captions and 0 %, then the first frame of the read or write. The engine may end the
    // conversation at once (the port cannot be opened); the dialog is then already unloaded.
    void Form_Load();
    bool IsUnloaded() const { return m_unloaded; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ChangShowByLanguage();
    void Unload();

    CommEngine& m_engine;
    bool m_unloaded = false;
};

// Loads the progress dialog (which starts the read or write) and shows it modally until the
// conversation ends.
void ShowCommProgressDialog(CommEngine& engine, QWidget* parent = nullptr);

}  // namespace zv::link
