// The program's icon "PENWICK": a cheque and a pen, 32 by 32 in 16 colours.
#include "MenuResource.h"

#include "PenwickIcon.xpm"

namespace penwick {
namespace {
const char* const* const kImages[] = {kPenwickIcon32};
}

const fw::IconResource kPenwickIconResource{"PENWICK", kImages};

}  // namespace penwick
