// The host's print component "Impression". Lengths are in millimetres.
#pragma once

#include "qelmar/host_objects.h"

struct HWND__;

namespace qelmar {

// It is not counted: whoever got it from the application destroys it.
struct IPrintComponent : Interface {};

namespace printing {
template <size_t N, class Signature>
using Op = Operation<IPrintComponent, N, Signature>;

inline constexpr wchar_t kComponentName[] = L"Impression";
// For any argument: whatever the component has been set to.
inline constexpr int32_t kCurrent = -1;

inline constexpr Op<6, void()> Destroy;
inline constexpr Op<125, void(void* externalInitArgument, IApplication*, Interface* error)> Initialise;
inline constexpr Op<140, Bool()> bIsBusy;

inline constexpr Op<71, void(HWND__*, ICallInterface*)> SetOwner;
// Lets the user choose the printer. False when they cancel.
inline constexpr Op<8, Bool()> bRunDialog;

// Called with (the host object, 0, 0, 1) and kCurrent for the rest.
inline constexpr Op<21, void(ICallInterface*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)> BeginJob;
inline constexpr Op<25, double(int32_t current)> dGetPageWidth;
inline constexpr Op<26, double(int32_t current)> dGetPageHeight;
inline constexpr Op<29, void(double length, Bool horizontal)> ConvertLength;
// The file is an enhanced metafile, which the component may read as late as it likes. The context may be null; the
// arguments without a name are kCurrent.
inline constexpr Op<58, void(ICallInterface* context, const wchar_t* file, int32_t, double left, double top,
                             double right, double bottom, double, double, double, double)>
    PlacePicture;
// A job that is cancelled is ended as well.
inline constexpr Op<23, void()> CancelJob;
inline constexpr Op<22, void()> EndJob;

inline constexpr size_t kOperationCount = 141;
}  // namespace printing

}  // namespace qelmar
