// The host's XML service (application::kXmlService), as far as a chart's settings need it: a root element with named
// values, and named nodes that hold values of their own. All operation numbers here are ours.
//
// A counted object that an operation answers carries a reference for the caller; null is a failure.
#pragma once

#include "qelmar/interface.h"

namespace qelmar {

struct DynamicValueRecord;

struct IXmlService : CountedInterface<0, 1> {};
struct IXmlDocument : CountedInterface<0, 1> {};
struct IXmlNode : CountedInterface<0, 1> {};
// Takes a document's text, in UTF-8. It is the engine's, and lives for one call.
struct IXmlOutput : Interface {};

namespace xml_service {
inline constexpr Operation<IXmlService, 2, IXmlDocument*(const wchar_t* rootName)> pNewDocument;  // ours
// The text is UTF-8 in a value of ValueType::Buffer.
inline constexpr Operation<IXmlService, 3, IXmlDocument*(const DynamicValueRecord* text)> pParse;  // ours
}  // namespace xml_service

namespace xml_document {
inline constexpr Operation<IXmlDocument, 2, IXmlNode*()> pGetRoot;      // ours
inline constexpr Operation<IXmlDocument, 3, Bool(IXmlOutput*)> bWrite;  // ours
}  // namespace xml_document

namespace xml_node {
template <size_t N, class Signature>
using Op = Operation<IXmlNode, N, Signature>;

// A text that is answered lives as long as the node.
inline constexpr Op<2, const wchar_t*()> pszGetName;                               // ours
inline constexpr Op<3, Bool(const wchar_t* name, const wchar_t* text)> bAddValue;  // ours
inline constexpr Op<4, IXmlNode*(const wchar_t* name)> pAddNode;                   // ours
inline constexpr Op<5, const wchar_t*(const wchar_t* name)> pszGetValue;           // ours
inline constexpr Op<6, IXmlNode*(const wchar_t* name)> pGetNode;                   // ours
}  // namespace xml_node

namespace xml_output {
inline constexpr Operation<IXmlOutput, 0, Bool(const char* bytes, uint32_t count)> bWrite;  // ours
inline constexpr Operation<IXmlOutput, 1, Bool()> bClose;                                   // ours
}  // namespace xml_output

}  // namespace qelmar
