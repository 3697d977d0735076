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
void Prt_DTMF(platform::Printer& printer);        // the DTMF settings and codes, one page
void Prt_2Tone(platform::Printer& printer);       // the 2-tone settings and codes, one page
void Prt_5Tone(platform::Printer& printer);       // the 5-tone settings, then its codes in use
void Prt_CommBook(platform::Printer& printer);    // the communication book, one page
void Prt_EMG(platform::Printer& printer);         // the embedded information, one page
void Prt_Alert(platform::Printer& printer);       // the emergency alarm, one page

}  // namespace zv::print
