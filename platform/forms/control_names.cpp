#include "platform/forms/control_names.h"

#include "platform/forms/form_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QWidget>

namespace zv::platform {

namespace {

// The caption that names a control, kept as the control's child. The name is taken again each
// time the control shows, so that it follows captions set after it was made, and so that an
// editor that serves several columns of a list is named from the column it opens on.
class CaptionName : public QObject {
    Q_OBJECT
public:
    CaptionName(QWidget* control, std::function<QString()> caption, const QString& after)
        : QObject(control), m_control(control), m_caption(std::move(caption)), m_after(after)
    {
        control->installEventFilter(this);
    }

    void Apply() const
    {
        const QString caption = CaptionWithoutAccessKey(m_caption()).trimmed();
        m_control->setAccessibleName(caption.isEmpty() || m_after.isEmpty() ? caption + m_after
                                                                             : caption + QLatin1Char(' ') + m_after);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            Apply();
        return false;
    }

private:
    QWidget* m_control;
    std::function<QString()> m_caption;
    QString m_after;
};

// Takes the form's names anew each time it shows: names given by captions follow the captions
// that the form's load set after the names were given.
class NamesOnShow : public QObject {
    Q_OBJECT
public:
    explicit NamesOnShow(QWidget* form) : QObject(form) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            NameControls(static_cast<QWidget*>(watched));
        return false;
    }
};

// The controls a label or caption names: those that take input or show a value of their own.
bool IsNamedControl(const QWidget* w)
{
    if (qobject_cast<const QHeaderView*>(w))
        return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The control that a layout item holds first, when it is one a label names.
QWidget* ControlOf(QLayoutItem* item)
{
    if (!item)
        return nullptr;
    if (QWidget* w = item->widget())
        return IsNamedControl(w) ? w : nullptr;
    if (QLayout* inner = item->layout())
        return inner->count() > 0 ? ControlOf(inner->itemAt(0)) : nullptr;
    return nullptr;
}

// A widget whose caption can name the control after it: a label that names no control yet, or an
// option button or check box that leads the control (a box whose value counts when the button is
// chosen).
bool IsCaption(const QWidget* w)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable();
    auto* label = qobject_cast<const QLabel*>(w);
    return label && !label->buddy();
}

// Each caption of the layout with the control that stands directly after it.
QList<std::pair<QWidget*, QWidget*>> CaptionedControls(QLayout* layout)
{
    QList<std::pair<QWidget*, QWidget*>> pairs;
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* caption = layout->itemAt(i)->widget();
        if (!caption || !IsCaption(caption))
            continue;
        QLayoutItem* next = nullptr;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            next = grid->itemAtPosition(row, column + columnSpan);
        } else if (qobject_cast<QBoxLayout*>(layout) && i + 1 < layout->count()) {
            next = layout->itemAt(i + 1);
        }
        if (QWidget* control = ControlOf(next))
            pairs.append(std::pair<QWidget*, QWidget*>(caption, control));
    }
    return pairs;
}

}  // namespace

void NameByLabel(QLabel* label, QWidget* control)
{
    label->setBuddy(control);
}

void NameByCaption(QWidget* control, const QObject* caption, int number)
{
    NameByCaption(control, caption, QString::number(number));
}

void NameByCaption(QWidget* control, const QObject* caption, const QString& after)
{
    const auto text = [caption = QPointer<const QObject>(caption)] {
        QString text;
        return caption && GetCaption(caption, &text) ? text : QString();
    };
    delete control->findChild<CaptionName*>(QString(), Qt::FindDirectChildrenOnly);
    (new CaptionName(control, text, after))->Apply();
}

void NameByCaption(QWidget* control, std::function<QString()> caption)
{
    delete control->findChild<CaptionName*>(QString(), Qt::FindDirectChildrenOnly);
    (new CaptionName(control, std::move(caption), QString()))->Apply();
}

void NameControls(QWidget* form)
{
    QSet<const QWidget*> named;
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy())
            named.insert(label->buddy());
    for (QLayout* layout : form->findChildren<QLayout*>()) {
        for (const auto& [caption, control] : CaptionedControls(layout)) {
            if (named.contains(control) || !control->accessibleName().isEmpty()
                || control->findChild<CaptionName*>(QString(), Qt::FindDirectChildrenOnly))
                continue;
            auto* label = qobject_cast<QLabel*>(caption);
            if (label && label->parentWidget() == control->parentWidget())
                NameByLabel(label, control);
            else
                NameByCaption(control, caption);
            named.insert(control);
        }
    }
    for (const CaptionName* name : form->findChildren<CaptionName*>())
        name->Apply();
    if (!form->findChild<NamesOnShow*>(QString(), Qt::FindDirectChildrenOnly))
        new NamesOnShow(form);
}

QString CaptionWithoutAccessKey(QString caption)
{
    static const QRegularExpression bracketed(QStringLiteral("\\(&.\\)"));
    return caption.remove(bracketed).remove(QLatin1Char('&'));
}

}  // namespace zv::platform

#include "control_names.moc"
