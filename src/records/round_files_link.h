#pragma once

namespace velmor {

class Tform_download;
class Tform_log;

// Lets the download list follow the log browser's round files: a round gets its row only while
// the browser's queue has room for its tile file, each stored file stamps its row, a file that
// could not be stored is told in the list, and each window's button shows the other. Either
// window may be destroyed first.
void link_round_files(Tform_log& browser, Tform_download& list);

} // namespace velmor
