// The Twitter hooks of the table window: what a completed request does and the delayed tweet.
// Their steps come with the Twitter work.

#include "table/form_table.h"

namespace velmor {

void Tform_table::TwitterCallBackProc(int, int) {}
void Tform_table::on_timer_twitter_delay_p() {}

} // namespace velmor
