/*
 * Keeps one shared set of pop-up makers, empty until Install replaces the whole set at once.
 */
#include "ui/widget/CGRewardDetailPopups.h"

namespace {
CGRewardDetailPopups& Installed() {
  static CGRewardDetailPopups makers;
  return makers;
}
}  // namespace

void CGRewardDetailPopups::Install(CGRewardDetailPopups makers) { Installed() = std::move(makers); }

const CGRewardDetailPopups& CGRewardDetailPopups::Get() { return Installed(); }
