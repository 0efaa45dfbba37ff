#pragma once
// The game's utility library. `SharedUtility::Tools` is a namespace of small, stateless operations, most
// taking the value they act on first, spread over headers by topic; this header includes them all.
// Beside it, in namespace SharedUtility: EasingFunctions and Easing (Easing.h), Convert
// (ToolsConvert.h), RandomValue (RandomValue.h), RuntimeType (RuntimeType.h), DateTime (DateTime.h).
//
// Errors. Input that the library cannot work with raises one of the exceptions of ToolsErrors.h, all
// deriving from std::exception: ArgumentError (a missing, out-of-range or malformed argument, naming
// the parameter: Add's null "target", RemoveAt's "index", a missing starting component of a search,
// Round's "digits", an invalid DateTime), InvalidOperationError (EndRandomSeed without a matching
// BeginRandomSeed), FormatError (Convert::HexToLong of a text that is not hexadecimal) and
// OverflowError (HexToLong beyond 64 bits). Nothing else raises; an exception thrown by a caller's
// predicate or action passes through unchanged. Failures the operations handle themselves are logged
// once to the engine log with the exact lines their headers give, and answered with a default.
//
// Null. Texts and containers are values in C++ and are never null. Where an operation gives a null
// input an answer of its own (false, 0, the default element), it has an overload taking a pointer
// that gives that answer for nullptr. Engine objects are pointers or Engine::Ref<T>; "missing" means
// null or destroyed.
//
// Texts. std::string holding UTF-8, as everywhere in the engine (names, log lines). Lengths and
// indices of the std::string forms count bytes, and case-insensitive operations compare code point by
// code point under the Unicode simple case mappings, the same for every culture (the culture and
// ordinal comparison kinds differ only in case handling). Where a result depends on UTF-16 code units
// (Reverse, IndexOf) a std::u16string overload works on units exactly; the UTF-8 Reverse keeps each
// character whole, as a UTF-8 text cannot hold half a surrogate pair.
//
// Threads. The random operations and the engine searches run on the main thread; the rest keep no
// shared state (Reverse uses a buffer per thread).

#include "foundation/tools/DateTime.h"
#include "foundation/tools/Easing.h"
#include "foundation/tools/RandomValue.h"
#include "foundation/tools/RuntimeType.h"
#include "foundation/tools/ToolsCollections.h"
#include "foundation/tools/ToolsConvert.h"
#include "foundation/tools/ToolsErrors.h"
#include "foundation/tools/ToolsGeometry.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsLifetime.h"
#include "foundation/tools/ToolsNumbers.h"
#include "foundation/tools/ToolsRandom.h"
#include "foundation/tools/ToolsSearch.h"
#include "foundation/tools/ToolsText.h"
#include "foundation/tools/ToolsTime.h"
#include "foundation/tools/ToolsVectors.h"
#include "foundation/tools/ToolsWeb.h"
