#pragma once

// The checker lives with the record reader, which uses it to refuse invalid texts where asked.
#include "lumio/schema/Utf8Validation.h"
