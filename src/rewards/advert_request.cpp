#include "rewards/advert_request.h"

namespace volley {

// No advert front is wired in yet, so no advert is ever ready.
void RequestRewardedAdvert() {}

}  // namespace volley
