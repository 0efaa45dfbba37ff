#pragma once

// The binary library under the real-time messages (namespace FastIO): little-endian numbers, 7-bit
// encoded lengths, texts and byte blocks, read and written without allocating per value.
//
//   FastBinaryWriter / FastBinaryReader  stream writer and reader (over FastMemoryStream or any Stream)
//   FastBinaryBuffer                      self-contained buffer with a position, over a pooled array
//   FastConverter, FloatConversion        scratch arrays and "put" functions; bit patterns back to numbers
//   RentedArray, BytePool, ByteArray      pooled byte storage (the pool is shared and thread-safe)
//   FastMemoryStream                      memory stream that hands its content over as a RentedArray
//   StringBuilderPool                     one cached text builder per thread
//
// Texts are UTF-16 code units: std::u16string_view in, std::u16string out, a single character is a
// char16_t; lengths of texts in memory count code units. On the wire texts are UTF-8 (or the codec a
// writer or reader was given), prefixed with their byte count. A text with a lone surrogate is refused
// before anything is written, and malformed UTF-8 is refused on reading.
//
// Errors: every failure raises FastIO::BinaryError, whose Kind() gives the family (argument out of range,
// index out of range, end of stream, format, ...), Message() the exact failure text and ParamName() the
// argument concerned. Nothing here logs. Every read is bounds-checked and a failure never touches memory
// outside the buffer; a failed number read leaves the position where it was. Code that reads outside
// input (the message layer) catches BinaryError where the message is handled and drops the message.
//
// Properties read as X() and are written with SetX(value). Texts and byte spans are values, so there is no
// "missing text" or "missing sequence" to refuse: the message layer frames optional texts itself.
//
// Threads: none of these objects may be used from two threads at once, except the shared BytePool.
// StringBuilderPool keeps one builder per thread.

#include "models/binary/BinaryError.h"
#include "models/binary/BytePool.h"
#include "models/binary/Decimal.h"
#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/FastBinaryReader.h"
#include "models/binary/FastBinaryWriter.h"
#include "models/binary/FastConverter.h"
#include "models/binary/FastMemoryStream.h"
#include "models/binary/FloatConversion.h"
#include "models/binary/RentedArray.h"
#include "models/binary/StringBuilderPool.h"
#include "models/binary/TextEncoding.h"
