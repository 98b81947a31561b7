#pragma once

#include <array>

#include "framework/object.h"

namespace drel {

// What the records are kept for.
enum class Deed { heroLevel, gold, points, stagesCleared, rampage };

struct Record {
  Deed deed;
  int goal;
  const Sprite* picture;
};

// Record n is `records[n - 1]`.
inline constexpr std::array<Record, recordCount> records{{
    {Deed::heroLevel, 10, &pic_ach_1},
    {Deed::heroLevel, 100, &pic_ach_2},
    {Deed::gold, 500, &pic_ach_3},
    {Deed::gold, 5000, &pic_ach_4},
    {Deed::gold, 9999, &pic_ach_5},
    {Deed::points, 25000, &pic_ach_6},
    {Deed::points, 100000, &pic_ach_7},
    {Deed::points, 250000, &pic_ach_8},
    {Deed::stagesCleared, 0b1111'1111, &pic_ach_9},
    {Deed::rampage, 1, &pic_ach_10},
}};

// Keeps the ten records, announces each when it is reached, and stores them at once.
class _achController final : public Object {
 public:
  // Checks each record of a deed, in order.
  void report(Deed deed, int val);
  // Marks a stage as cleared.
  void scp_ACH_9(int stage);

 private:
  void create() override { persistent = true; }
  void checkAchievement(int tid, int val);
  void award(int tid);
};

}  // namespace drel
