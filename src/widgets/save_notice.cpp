/*
 * Polls the store each frame and raises a toast only when its answer differs from the last one
 * seen.
 */
#include "widgets/save_notice.h"

#include "platform/settings_store.h"
#include "widgets/toast.h"

namespace volley {

void SaveNotice::OnFrame() {
    const bool works = platform::Settings().SavingWorks();
    if (works == savingWorked_) return;
    savingWorked_ = works;
    ShowToastIfPresent(works ? kSavingAgain : kCannotSave, kSeconds);
}

}  // namespace volley
