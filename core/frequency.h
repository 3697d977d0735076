#pragma once

// The frequency rules in one include: the stored and shown texts, and the band raster.
#include "core/frequency_raster.h"
#include "core/frequency_text.h"
