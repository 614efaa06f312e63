/*
 * Makes and frees GDI objects, menus and windows one by one, and checks that the matching count
 * rises while a handle is open and that all counts are back afterwards.
 */
#include "devhost/handle_count.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace qelmar::devhost {
namespace {

template <class Handle>
void ExpectCounted(int32_t HandleCount::*kind, Handle (*make)(), auto free) {
    // A first round before counting, so that anything the system sets up once and keeps is already
    // in the starting count.
    free(make());
    const HandleCount before = CountHandles();
    const Handle handle = make();
    EXPECT_GT(CountHandles().*kind, before.*kind);
    free(handle);
    // The whole record is compared, so a handle left behind in another kind shows too.
    EXPECT_EQ(CountHandles(), before);
}

HWND NewWindow(DWORD style, HWND parent) {
    return CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

TEST(HandleCount, NoticesEachKindOfHandleComeAndGo) {
    constexpr auto kGdi = &HandleCount::gdiObjects;
    // The plus turns each lambda into a plain function pointer, from which Handle can be deduced.
    ExpectCounted(
        kGdi, +[] { return CreateSolidBrush(RGB(1, 2, 3)); }, DeleteObject);
    ExpectCounted(
        kGdi, +[] { return CreatePen(PS_SOLID, 2, 0); }, DeleteObject);
    ExpectCounted(
        kGdi, +[] { return CreateBitmap(4, 4, 1, 32, nullptr); }, DeleteObject);
    ExpectCounted(
        kGdi, +[] { return CreateRectRgn(0, 0, 4, 4); }, DeleteObject);
    ExpectCounted(
        kGdi, +[] { return CreateFontW(9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"); }, DeleteObject);
    ExpectCounted(
        kGdi, +[] { return CreateCompatibleDC(nullptr); }, DeleteDC);
    ExpectCounted(
        kGdi, +[] { return CloseMetaFile(CreateMetaFileW(nullptr)); }, DeleteMetaFile);
    ExpectCounted(
        kGdi, +[] { return CloseEnhMetaFile(CreateEnhMetaFileW({}, {}, {}, {})); }, DeleteEnhMetaFile);
    ExpectCounted(
        &HandleCount::menus, +[] { return CreatePopupMenu(); }, DestroyMenu);
    ExpectCounted(
        &HandleCount::windows, +[] { return NewWindow(WS_POPUP, nullptr); }, DestroyWindow);

    // Static, so that the lambda can use it without a capture, which would rule out the function
    // pointer.
    static const HWND parent = NewWindow(WS_POPUP, nullptr);
    ExpectCounted(
        &HandleCount::windows, +[] { return NewWindow(WS_CHILD, parent); }, DestroyWindow);
    DestroyWindow(parent);
}

}  // namespace
}  // namespace qelmar::devhost
