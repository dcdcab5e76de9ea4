#pragma once

namespace volley::shell {

// Which advert services may serve in a run (--adverts).
enum class AdvertMode { Both, Primary, Fallback, None };

}  // namespace volley::shell
