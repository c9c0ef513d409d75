/*
 * Defines the chosen dish's number, which starts as 1, Pani Puri.
 */
#include "kit/level_index.h"

std::int32_t Level_Index = 1;
