/*
 * Turns a series or category list into a block of bytes and back. Transfer names the fields once,
 * in order, for both directions: with a Writer it appends them to a buffer, with a Reader it takes
 * them out of one. Writing starts from what Describe gathers; reading starts from a Description
 * full of defaults, overwrites what the block's version carries, and hands the result to Rebuild,
 * which makes an object bound to the described source. A failed read only clears Reader's flag, so
 * that flag must be checked after Transfer and before Rebuild.
 */
#include "model/series/description.h"

#include "model/graph.h"
#include "model/series/category_list.h"
#include "model/series/series.h"
#include "model/sources/data_source.h"
#include "runtime/stream/xbuffer.h"
#include "runtime/text/code_pages.h"

namespace qelmar {
namespace {

// Each version is named after what it brought.
enum Version : uint32_t {
    kRefreshFlag = 1,
    kMarkerShape = 2,
    kAxis = 3,
    kImage = 4,
    // Adds no field but changes how each text is stored: older blocks have a presence flag and
    // then text in a code page, newer ones a framed string.
    kFramedTexts = 5,
    kFormula = 6,
    kLineOptions = 7,
    // A new field needs a new version, this constant set to it and a `>=` guard at the end of
    // Transfer; a block of version 3 still reads because it skips everything from kImage on.
    kCurrent = kLineOptions,
};

// With the defaults for what an old block lacks.
struct Description {
    uint32_t version = kCurrent;
    SourceKind kind = SourceKind::ValueList;
    std::array<std::wstring, CDataSource::kTextCount> texts;
    Bool refresh = 0;
    Formula code = Formula::Constant;
    double value = 0;
    CSeriesStyle style = {.markerShape = kNoMarker};
    CPlacementRecord imageRecord;
};

// The format, for both directions.
template <class Stream>
void Transfer(Stream& stream, Description& block) {
    CSeriesStyle& style = block.style;
    stream.Field(block.version);
    const uint32_t version = block.version;

    stream.Field(block.kind);
    stream.Name(style.name, version);
    stream.Field(style.colour);
    stream.Field(style.lineWidth);
    for (std::wstring& text : block.texts) stream.Text(text, version);
    if (version >= kRefreshFlag) stream.Field(block.refresh);
    if (version >= kMarkerShape) stream.Field(style.markerShape);
    if (version >= kAxis) stream.Field(style.axis);
    if (version >= kImage) {
        stream.Text(style.image, version);
        stream.Field(block.imageRecord);
    }
    if (version >= kFormula) {
        stream.Field(style.type);
        stream.Field(block.code);
        stream.Field(block.value);
        stream.Field(style.alpha);
    }
    if (version >= kLineOptions) {
        stream.Field(style.smoothing);
        stream.Field(style.pointSize);
        stream.Field(style.lineMode);
        stream.Field(style.lineStyle);
    }
}

struct Writer {
    // The bytes go in as they lie in memory, so the type of a field in Description or CSeriesStyle
    // is part of the format: a wider type would shift all that follows in stored blocks.
    void Field(const auto& field) { buffer.vWrite(&field, sizeof field); }
    void Text(const std::wstring& text, uint32_t) { buffer.vWriteFramedString(text); }
    void Name(const std::wstring& name, uint32_t version) { Text(name, version); }

    CXBuffer buffer;
};

struct Reader {
    void Field(auto& field) { valid &= buffer.vRead(&field, sizeof field); }
    void Name(std::wstring& name, uint32_t version) { Text(name, version, nameCodePage); }

    void Text(std::wstring& text, uint32_t version, uint32_t codePage = code_page::kWestern) {
        const bool framed = version >= kFramedTexts;
        Bool present = 1;
        if (!framed) Field(present);
        // `valid` must be tested first: the assignment below replaces it, so a successful string
        // would otherwise wipe out an earlier failure.
        if (valid && present)
            valid = buffer.bReadString(text, framed ? StringMode::Framed : StringMode::CodePage, codePage);
    }

    CXBuffer buffer;
    uint32_t nameCodePage;
    bool valid = true;
};

// Through the handle, so that the block holds what the host would be told.
Description Describe(CDataSequence& object) {
    using namespace data_handle;
    IDataHandle* handle = object.Handle();
    const CDataSource& source = object.Source();
    Description block{
        .kind = source.nGetKind(),
        .texts = {source.Text(0), source.Text(1), source.Text(2)},
        .refresh = source.refresh,
        .code = source.nGetCode(),
        .value = source.dGetValue(),
        .style = {.name = pszGetName(handle),
                  .colour = nGetColour(handle),
                  .lineWidth = nGetLineWidth(handle),
                  .markerShape = nGetMarkerShape(handle),
                  .axis = nGetAxis(handle),
                  .type = nGetChartType(handle),
                  .alpha = nGetAlpha(handle),
                  .smoothing = nGetSmoothing(handle),
                  .pointSize = nGetPointSize(handle),
                  .lineMode = nGetLineMode(handle),
                  .lineStyle = nGetLineStyle(handle),
                  .image = pszGetImage(handle)},
    };
    GetImageRecord(handle, &block.imageRecord);
    return block;
}

HostRef<CDataSequence> Rebuild(const Description& block, CDataSourceDesc desc, Described what) {
    desc.kind = block.kind;
    desc.code = block.code;
    desc.value = block.value;
    for (size_t i = 0; i < block.texts.size(); ++i) {
        // Only borrowed: the pointers lead into `block`, which has to live until the source has
        // been set up.
        desc.texts[i] = block.texts[i].empty() ? nullptr : block.texts[i].c_str();
    }

    Status ignored = Status::Ok;  // an object whose source is refused is still worth having
    if (what == Described::CategoryList) return CCategoryList::NewWithSource(desc, ignored);
    HostRef<CSeries> series = CSeries::NewWithSource(block.style, desc, ignored);
    if (series) series->imageRecord = block.imageRecord;
    return series;
}

}  // namespace

std::vector<uint8_t> WriteDescription(CDataSequence& object) {
    Description block = Describe(object);
    Writer writer;
    Transfer(writer, block);
    const auto bytes = writer.buffer.Bytes();
    return {bytes.begin(), bytes.end()};
}

HostRef<CDataSequence> pReadSeriesDescription(const void* bytes, size_t size, const CDataSourceDesc* base,
                                              CGraph* chart, Described what, uint32_t codePage) {
    if (!bytes) return nullptr;

    Description block;
    // Blocks before version 6 have no chart type and take the chart's. This has to come before
    // Transfer, so that a stored type wins.
    if (chart) block.style.type = chart->stored.chart.type;
    Reader reader{CXBuffer({static_cast<const uint8_t*>(bytes), size}), codePage};
    Transfer(reader, block);
    if (!reader.valid) return nullptr;

    CDataSourceDesc desc = base ? *base : CDataSourceDesc();
    if (chart) desc.chart = chart;
    HostRef<CDataSequence> object = Rebuild(block, desc, what);
    // The flag belongs to the source, which exists only once the object is rebuilt. A version 0
    // block has none, and the source keeps its own.
    if (object && block.version >= kRefreshFlag) object->Source().refresh = block.refresh;
    return object;
}

}  // namespace qelmar
