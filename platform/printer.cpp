/*
 * Implements the device-independent part of Printer: the print position and the page count live in
 * the base class and are reset at each document's end, while subclasses do the drawing. One
 * printer is installed at a time through a static pointer, and neither function here deletes it.
 */
#include "platform/printer.h"

#include <QRegularExpression>

namespace zv::platform {

namespace {
Printer*& Installed()
{
    static Printer* printer = nullptr;
    return printer;
}
}  // namespace

QStringList Printer::SplitLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

void Printer::Print(const QString& text)
{
    const QStringList lines = SplitLines(text);
    DrawLines(m_x, m_y, lines);
    // Example: "a\r\nb" is two lines, so Y moves down two line heights.
    m_y += LineHeight() * double(lines.size());
    m_x = 0;
}

void Printer::NewPage()
{
    StartNewPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void Printer::EndDoc()
{
    FinishDocument();
    Reset();
}

void Printer::KillDoc()
{
    DropDocument();
    Reset();
}

void Printer::Reset()
{
    m_x = 0;
    m_y = 0;
    m_page = 1;
}

Printer* CurrentPrinter()
{
    return Installed();
}

Printer* SetPrinter(Printer* printer)
{
    Printer* previous = Installed();
    Installed() = printer;
    return previous;
}

}  // namespace zv::platform
