#pragma once

namespace zv::platform {
class Printer;
}

namespace zv::print {

// The report's sections, one procedure each, in the order the job prints them. Each prints whole
// pages: its first opens with the page header, its last ends with the footer and a new page.
// Dialogs a section reads are loaded hidden for the section alone and released on every way out.

void Prt_UHFChannel(platform::Printer& printer);  // the channels, five to a page, ascending
void Prt_Option(platform::Printer& printer);      // the function settings, one page
void Prt_EMG(platform::Printer& printer);         // the embedded information, one page
void Prt_Alert(platform::Printer& printer);       // the emergency alarm, one page

}  // namespace zv::print
