// Pictures of the painting service, and the images that a host program holds.
//
// A counted object that an operation answers carries a reference for the caller. Arguments without a name are 0 or
// null.
#pragma once

#include "qelmar/colour.h"
#include "qelmar/geometry.h"
#include "qelmar/interface.h"

struct HBITMAP__;

namespace qelmar {

struct IHostControl;
struct IPainter;

struct IPicture : CountedInterface<0, 1> {};
// What can be done to a picture: one effect on it, or the tools that read it.
struct IPictureTools : CountedInterface<0, 1> {};
// Not counted: it lives, with its bitmap, as long as its picture.
struct IPictureBitmap : Interface {};
// The engine's word on how a picture is to be drawn. The painter does not keep it.
struct IPictureDesc : CountedInterface<0, 1> {};
// A picture as an argument of a language function.
struct IHostImage : CountedInterface<0, 1> {};

enum class PictureEffect : int32_t { None = 0, Tint = 4, Opacity = 8 };
enum class PictureCopy : int32_t { TrueColour = 1, ForPainter = 2 };

namespace picture {
template <size_t N, class Signature>
using Op = Operation<IPicture, N, Signature>;

inline constexpr int32_t kLoadMode = 2;

// Each load answers 0 when it fails.
inline constexpr Op<6, Bool(const wchar_t* source, int32_t loadMode, void*)> bLoadFromValue;
inline constexpr Op<45, Bool(void* project, const wchar_t* name, void*, void*)> pLoadImage;
inline constexpr Op<32, Bool(const void* identity, void* module, int32_t imageId, int32_t loadMode, void*)>
    bLoadModuleImage;
inline constexpr Op<61, Bool(IHostImage*, Interface* call)> bLoadHostImage;  // ours

inline constexpr Op<9, int32_t()> nGetWidth;
inline constexpr Op<10, int32_t()> nGetHeight;
inline constexpr Op<56, int32_t(int32_t)> nGetBitsPerPixel;
// True for a drawing that takes any size.
inline constexpr Op<60, Bool()> bIsScalable;
inline constexpr Op<12, IPictureBitmap*()> pGetBitmap;

// The painter may be null.
inline constexpr Op<23, IPicture*(IPainter*, const Size*, PictureCopy, void*)> pCopy;
// Called with (1, 1, a painter's picture): this picture in the form that the painter draws.
inline constexpr Op<25, IPicture*(int32_t, int32_t, IPicture* like)> pConvertLike;
// (PictureEffect::None, 0) for the tools; (an effect, 1) to change this picture.
inline constexpr Op<24, IPictureTools*(PictureEffect, Bool inPlace, void*)> pGetImageTools;
}  // namespace picture

namespace picture_tools {
template <size_t N, class Signature>
using Op = Operation<IPictureTools, N, Signature>;

inline constexpr int32_t kTurnQuality = 3;

// Of PictureEffect::Tint; the strength is 0 to 1.
inline constexpr Op<6, void(Colour, double strength, void*)> SetColour;
// Of PictureEffect::Opacity; 0 to 1.
inline constexpr Op<10, void(double level)> SetLevel;
// A copy turned counter-clockwise; the background fills the corners that this uncovers.
inline constexpr Op<23, IPicture*(double degrees, Colour background, int32_t, int32_t, int32_t quality, void*)> pTurn;
inline constexpr Op<36, Colour()> nGetMainColour;
}  // namespace picture_tools

namespace picture_bitmap {
inline constexpr Operation<IPictureBitmap, 13, HBITMAP__*()> GetHandle;
}  // namespace picture_bitmap

// The low 16 bits are the kind, the high ones a value that goes with it.
enum class PictureKind : uint32_t {
    Plain = 1,
    Part = 3,
    Unconverted = 4,
    Enlarged = 6,  // keeps its proportions, as large as the box allows
    Reduced = 10,  // keeps its proportions, at most at its own size
    Layer = 0x200001,
};

enum class PictureMode : uint32_t { Stretch = 1, Repeat = 2, Proportional = 3, ProportionalKeyed = 4 };

namespace picture_desc {
template <size_t N, class Signature>
using Op = Operation<IPictureDesc, N, Signature>;

inline constexpr Op<2, void*(const void* id)> QueryInterface;
inline constexpr Op<3, IPictureDesc*()> pGetThis;
inline constexpr Op<4, void(PictureKind)> vSetKind;
inline constexpr Op<5, PictureKind()> nGetKind;
inline constexpr Op<6, void(PictureMode)> vSetMode;
inline constexpr Op<7, PictureMode()> nGetMode;
inline constexpr Op<8, void(int32_t width, int32_t height)> vSetSize;
inline constexpr Op<9, uint32_t()> nGetWidth;
inline constexpr Op<10, uint32_t()> nGetHeight;
inline constexpr Op<11, uint32_t()> nGetValueA;
inline constexpr Op<12, void(uint32_t)> vSetValueA;
// Counts from 1 and answers the frame it replaces; nGetFrame counts from 0.
inline constexpr Op<13, int32_t(int32_t)> nSetFrame;
inline constexpr Op<14, int32_t()> nGetFrame;
inline constexpr Op<15, void(uint32_t)> vSetValueB;
inline constexpr Op<16, uint32_t()> nGetValueB;
inline constexpr Op<17, void(const Point*)> vSetPosition;
inline constexpr Op<18, void(Point* out)> GetPosition;
inline constexpr Op<19, void(uint32_t)> vSetValueC;
inline constexpr Op<20, void(uint32_t)> vSetValueD;
inline constexpr Op<21, uint32_t()> nGetValueC;
inline constexpr Op<22, uint32_t()> nGetValueD;
inline constexpr Op<23, Bool()> bIsConvertedKind;
// The colour that PictureMode::ProportionalKeyed leaves out.
inline constexpr Op<24, void(Colour)> vSetColourKey;
inline constexpr Op<25, void(Colour* out)> GetColourKey;
inline constexpr Op<26, Bool(double x, double y)> bSetScale;
inline constexpr Op<27, void(uint32_t first, uint32_t second)> vSetPair;
inline constexpr Op<28, uint32_t()> nGetOption0;
inline constexpr Op<29, void(uint32_t)> vSetOption0;
inline constexpr Op<30, uint32_t()> nGetOption1;
inline constexpr Op<31, void(uint32_t)> vSetOption1;
inline constexpr Op<32, uint32_t()> nGetOption2;
inline constexpr Op<33, void(uint32_t)> vSetOption2;
inline constexpr Op<34, uint32_t()> nGetOption3;
inline constexpr Op<35, void(uint32_t)> vSetOption3;
inline constexpr Op<36, void(double* x, double* y)> GetScale;
inline constexpr Op<37, uint32_t()> nGetValueE;
inline constexpr Op<38, void(uint32_t)> vSetValueE;
inline constexpr Op<39, uint32_t()> nGetPairFirst;
inline constexpr Op<40, uint32_t()> nGetPairSecond;
inline constexpr Op<41, void*()> nQuery;

inline constexpr size_t kOperationCount = 42;
}  // namespace picture_desc

// An image has its picture in one of three forms; the last is decoded by picture::bLoadHostImage.
namespace host_image {
template <size_t N, class Signature>
using Op = Operation<IHostImage, N, Signature>;

inline constexpr int32_t kBitmapSide = 256;
inline constexpr int32_t kBitmapDepth = 32;

inline constexpr Op<2, IPicture*()> pGetPicture;                                 // ours
inline constexpr Op<3, IPicture*(int32_t side, int32_t depth)> pGetBitmap;       // ours
inline constexpr Op<4, const void*(Interface* call, size_t* size)> pGetContent;  // ours: the bytes of an image file
}  // namespace host_image

// ---- Drawing into the host's images

// An image control of a window.
struct IImageControl : CountedInterface<0, 1> {};
// What an image control shows; also the language's drawing object.
struct IImageHolder : CountedInterface<0, 1> {};

namespace image_control {
// Called with 1. The holder stays the control's: nothing to release.
inline constexpr Operation<IImageControl, 35, IImageHolder*(Bool create)> pGetHolder;
}  // namespace image_control

namespace image_holder {
// The image, which serves a chart as its control. It stays the holder's: nothing to release.
inline constexpr Operation<IImageHolder, 30, IHostControl*()> pGetImage;
}  // namespace image_holder

// A new object of the language's type kImageTypeName, its face as an image, and the place for its picture.
struct IImageObject : CountedInterface<0, 1> {};
struct IImageVariable : CountedInterface<0, 1> {};
struct IDrawingTarget : CountedInterface<0, 1> {};

inline constexpr wchar_t kImageTypeName[] = L"+:061:0:PNT:Image";

namespace image_object {
inline constexpr Operation<IImageObject, 2, IImageVariable*()> pGetVariable;
}  // namespace image_object

namespace image_variable {
// The object as a function's result, with a reference for whoever receives it.
inline constexpr Operation<IImageVariable, 11, Interface*()> pGetReference;
inline constexpr Operation<IImageVariable, 41, IDrawingTarget*()> pGetDrawingTarget;
}  // namespace image_variable

namespace drawing_target {
// Takes a reference of its own.
inline constexpr Operation<IDrawingTarget, 11, void(IPicture*)> SetPicture;
}  // namespace drawing_target

}  // namespace qelmar
