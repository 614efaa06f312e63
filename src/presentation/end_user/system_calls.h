// The calls into Windows that wait for a user or need a printer. Tests put their own answers here.
//
// The host's messages are handled while any of them waits, so a chart may be replaced or deleted meanwhile.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

namespace qelmar {

struct SystemCalls {
    decltype(&ChooseFontW) chooseFont = ChooseFontW;
    decltype(&GetSaveFileNameW) chooseFile = GetSaveFileNameW;
    decltype(&PrintDlgW) choosePrinter = PrintDlgW;
    decltype(&MessageBoxW) showMessage = MessageBoxW;

    decltype(&StartDocW) startDocument = StartDocW;
    decltype(&StartPage) startPage = StartPage;
    decltype(&EndPage) endPage = EndPage;
    decltype(&EndDoc) endDocument = EndDoc;
    decltype(&AbortDoc) abortDocument = AbortDoc;
};

inline SystemCalls& System() {
    static SystemCalls calls;
    return calls;
}

}  // namespace qelmar
