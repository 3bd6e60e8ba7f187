#pragma once
// Mutations of an archived position that keep to each file's layout: a field of a fixed-layout
// state file set to an edge of its range or just past it, or to a value inside; a building, a
// news item or a name changed, added or removed; map tiles set to other terrain codes; a whole
// file dropped, cut by a record, or taken from another input. Now and then the bytes of one
// file are left to the byte mutator.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "archive.h"

// Mutates Data (Size bytes, room for MaxSize) in place as libFuzzer's byte mutator does.
using TByteMutator = std::function<size_t(uint8_t* Data, size_t Size, size_t MaxSize)>;

void MutatePosition(std::vector<TArchivedFile>& Files, std::mt19937& Random, const TByteMutator& Bytes);

// Each file of Other's kind replaces the same file of Files by a coin toss.
void CrossPositions(std::vector<TArchivedFile>& Files, const std::vector<TArchivedFile>& Other, std::mt19937& Random);
