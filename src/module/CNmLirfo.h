#pragma once

// The interface of libCNmLirfo.so. A host looks these functions up by name and calls them on its
// user-interface thread, once it has a QApplication. A failure reaches it as a std::exception whose
// message is UTF-8 and meant for the clerk.
//
// The plain forms take and give orvalt::WideText; those that end in W, NUL-terminated UTF-16. A null
// text is an empty one. The module copies what it is given and neither keeps nor frees it.

#include "platform/WideText.h"

#include <cstdint>

extern "C" {

/// Takes over the session, creates the module's objects and returns the handle of its window, for
/// QWidget::find(). `versionAndDate` is the client's version, a semicolon and its date. A module that
/// is already loaded is unloaded first.
std::uintptr_t ZOpLoadDll(std::int32_t ignored, orvalt::WideText protocol, orvalt::WideText alias,
                          orvalt::WideText server, orvalt::WideText user, orvalt::WideText password,
                          orvalt::WideText company, orvalt::WideText parameters,
                          orvalt::WideText versionAndDate);
std::uintptr_t ZOpLoadDllW(std::int32_t ignored, const char16_t* protocol, const char16_t* alias,
                           const char16_t* server, const char16_t* user, const char16_t* password,
                           const char16_t* company, const char16_t* parameters,
                           const char16_t* versionAndDate);

/// Closes the window, which asks whether to save unposted changes, and destroys whatever a load has
/// created, even one that failed. Throws, and does nothing, if it is called from within the event loop of
/// one of the module's own dialogs.
void ZOpUnLoadDll();

/// The identity of the module's .NET application server; no load is needed. The variable must hold a
/// WideText or null: that text is freed, and the caller frees the new one.
void getServerGuidNet(orvalt::WideText* result);
void getServerNameNet(orvalt::WideText* result);
void getServerPublicT(orvalt::WideText* result);

/// The same, as the address of a constant that must be neither changed nor freed.
void getServerGuidNetW(const char16_t** result);
void getServerNameNetW(const char16_t** result);
void getServerPublicTW(const char16_t** result);

/// These resize the window, and do nothing while the module is not loaded.
void CambiarAltura(std::int32_t height);
void CambiarTamano(std::int32_t width, std::int32_t height);
/// Takes the numbers as texts of either kind. Throws, and resizes nothing, if one is no integer.
void CambiarTamanoW(const char16_t* width, const char16_t* height);
}
