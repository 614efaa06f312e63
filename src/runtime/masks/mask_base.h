#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qelmar/format_object.h"
#include "qelmar/host_ref.h"

namespace qelmar {

// Whether a number mask writes amounts. The other masks ignore it.
enum class CurrencyMode {
    FromMask,   // when it has a "$"
    OwnSymbol,  // always, with the symbol that the caller has set
    Always,
};

// A display mask turns the fixed text form of a value into what the user sees. Formatting never fails.
class CMaskBase {
public:
    virtual ~CMaskBase() = default;

    virtual std::wstring Format(std::wstring_view value) const = 0;

    // Each is read up to kLongestMask units, which is more than any real mask needs. Every label pays for the length of
    // its mask, and a longer one would only make each label take longer.
    void SetMasks(std::wstring_view edit, std::wstring_view display) {
        edit = edit.substr(0, kLongestMask);
        MaskText newEdit = {std::wstring(edit), Resolve(edit)};
        SetDisplayMask(display);
        edit_ = std::move(newEdit);
        OnMasksChanged();
    }
    static constexpr size_t kLongestMask = 1000;

    // From now on, separators, names and the keyword masks follow the host's format object, which may be null.
    void AttachContext(IFormatObject* context, uint32_t codePage, CurrencyMode mode = CurrencyMode::FromMask) {
        context_ = Share(context);
        codePage_ = codePage;
        OnContextAttached(mode);
    }

    // The display mask, with a keyword replaced by what it stands for.
    const std::wstring& pszGetMask() const { return display_.resolved; }

    virtual bool bIsEmpty() const { return false; }
    virtual bool bIsSpecialFormat() const { return false; }
    virtual std::wstring GetEditMask() const { return {}; }
    static constexpr int32_t nMaskMaxLength() { return INT32_MAX; }

protected:
    struct MaskText {
        std::wstring requested;
        std::wstring resolved;
    };

    CMaskBase() = default;
    void SetDisplayMask(std::wstring_view display) {
        display = display.substr(0, kLongestMask);
        display_ = {std::wstring(display), Resolve(display)};
    }
    CMaskBase(const CMaskBase&) = default;
    CMaskBase& operator=(const CMaskBase&) = default;

    // What a keyword stands for; any other text is its own meaning.
    virtual std::wstring Resolve(std::wstring_view mask) const = 0;
    virtual void OnContextAttached(CurrencyMode mode) = 0;
    // For what a mask learns once from its text rather than for each value.
    virtual void OnMasksChanged() {}

    HostRef<IFormatObject> context_;
    uint32_t codePage_ = 0;
    MaskText display_;
    MaskText edit_;
};

}  // namespace qelmar
