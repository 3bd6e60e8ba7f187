/*
 * Turns the centre of a working block into grass or water and bends the tiles around it to match.
 * RetileNeighbours translates the centre's changing corners into a side for each neighbour.
 * AdaptNeighbour then reads the neighbour's code as water-corner bits, flips the shared ones and
 * converts the result back to a code. A neighbour whose corners do not fit the change keeps its
 * code.
 */
#include "state/land/shore.h"

#include "platform/rtl.h"
#include "state/internal_error.h"
#include "state/kinds.h"
#include "state/economy/money.h"
#include "state/economy/price_index.h"

namespace {

// The corners a neighbour shares with the centre: its own corner and the centre's. Edge
// neighbours list the Side 2 corner first and the Side 3 corner second.
struct TSharedCorner {
  uint8_t Own, Centre;
};
struct TSharing {
  TSharedCorner First, Second;
  bool Edge;
};

// Corners pair up where the tiles touch: the south-west corner of the north neighbour lies on the
// north-west corner of the centre.
constexpr TSharing SharingOf(TBlockPos Pos) {
  switch (Pos) {
    case bpNW: return {{cnSE, cnNW}, {}, false};
    case bpN: return {{cnSW, cnNW}, {cnSE, cnNE}, true};
    case bpNE: return {{cnSW, cnNE}, {}, false};
    case bpW: return {{cnSE, cnSW}, {cnNE, cnNW}, true};
    case bpE: return {{cnNW, cnNE}, {cnSW, cnSE}, true};
    case bpSW: return {{cnNE, cnSW}, {}, false};
    case bpS: return {{cnNE, cnSE}, {cnNW, cnSW}, true};
    case bpSE: return {{cnNW, cnSE}, {}, false};
    default: return {};
  }
}

// The neighbour's corners as water bits, or nothing when the direction leaves it alone.
std::optional<uint8_t> PatternOf(uint8_t Code, TShoreDirection Direction) {
  // A shore piece is used in both directions, while plain water matters only towards grass and
  // plain land only towards water. Rock and codes 34 and 35 yield nothing and so stay as they are.
  if (IsShore(Code)) return WaterCornersOf(Code);
  if (Direction == TShoreDirection::ToGrass && IsWater(Code)) return AllWaterCorners;
  if (Direction == TShoreDirection::ToWater && IsLand(Code)) return AllLandCorners;
  return std::nullopt;
}

}  // namespace

void MakeCentreGrass(TWorkingBlock& Block, int32_t Cost) {
  Randomize();
  Block.Centre() = static_cast<uint8_t>(tcGrass + Random(4));
  AddMoney(mkTerrain, -IndexedAmount(Cost));
}

void MakeCentreWater(TWorkingBlock& Block, bool Pay) {
  Randomize();
  Block.Centre() = static_cast<uint8_t>(tcWater + Random(4));
  if (Pay) AddMoney(mkTerrain, -IndexedAmount(50000));
}

std::string NeighbourLabel(TBlockPos Pos, TShoreDirection Direction) {
  std::string Label(1, Direction == TShoreDirection::ToGrass ? 'T' : 'V');
  Label += static_cast<char>('1' + Pos);
  return Label;
}

void AdaptNeighbour(TWorkingBlock& Block, TBlockPos Pos, TShoreDirection Direction,
                    uint8_t Side) {
  const TSharing Sharing = SharingOf(Pos);
  uint8_t Changing = Sharing.First.Own;  // corner neighbours: their one shared corner
  // Corners that must already have the new kind. When an edge neighbour changes one shared corner,
  // the other one has to match the centre already, or the edge would not meet.
  uint8_t AlreadyNew = 0;
  if (Sharing.Edge) {
    switch (Side) {
      case 1: Changing = Sharing.First.Own | Sharing.Second.Own; break;
      case 2: AlreadyNew = Sharing.Second.Own; break;
      case 3: Changing = Sharing.Second.Own; AlreadyNew = Sharing.First.Own; break;
      default: RaiseInternalError(NeighbourLabel(Pos, Direction));
    }
  }

  uint8_t& Code = Block.Codes[Pos];
  const std::optional<uint8_t> Pattern = PatternOf(Code, Direction);
  if (!Pattern) return;
  // Towards grass the changing corners must be water and turn to land; towards water the reverse.
  const bool ToWater = Direction == TShoreDirection::ToWater;
  // Both masks are seen from the direction: OldSide holds the corners still to be turned, NewSide
  // those already turned. The complement is cut back to the four corner bits.
  const uint8_t OldSide = ToWater ? (~*Pattern & AllWaterCorners) : *Pattern;
  const uint8_t NewSide = ToWater ? *Pattern : (~*Pattern & AllWaterCorners);
  if ((OldSide & Changing) != Changing || (NewSide & AlreadyNew) != AlreadyNew) return;

  // Example towards grass: a west neighbour of code 20 has pattern 3. Side 3 changes its
  // north-east corner (2) and needs land in the south-east (8), so 1 remains and the tile becomes
  // code 30.
  const uint8_t Result = ToWater ? (*Pattern | Changing) : (*Pattern & ~Changing);
  // ShoreCodeOf knows mixed patterns only, so the two uniform results are handled first.
  if (Result == AllLandCorners)
    Code = static_cast<uint8_t>(tcPond + Random(4));
  else if (Result == AllWaterCorners)
    Code = static_cast<uint8_t>(tcWater + Random(4));
  else
    Code = ShoreCodeOf(Result);
}

// ChangingCorners must come from the centre's code before it was replaced. Positions off the plot
// hold code 0 and are adapted like grass, which does no harm because the write-back skips them.
void RetileNeighbours(TWorkingBlock& Block, uint8_t ChangingCorners, TShoreDirection Direction) {
  for (TBlockPos Pos : NeighbourOrder) {
    const TSharing Sharing = SharingOf(Pos);
    const bool First = (ChangingCorners & Sharing.First.Centre) != 0;
    if (!Sharing.Edge) {
      if (First) AdaptNeighbour(Block, Pos, Direction);
      continue;
    }
    const bool Second = (ChangingCorners & Sharing.Second.Centre) != 0;
    if (First && Second)
      AdaptNeighbour(Block, Pos, Direction, 1);
    else if (First)
      AdaptNeighbour(Block, Pos, Direction, 2);
    else if (Second)
      AdaptNeighbour(Block, Pos, Direction, 3);
  }
}
