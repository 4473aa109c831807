// All of the library's state back at its start, for tests: before and after
// each one, so that what a test leaves (open windows, a help stack, a
// changed setting or a failure asked of the allocation point) reaches
// neither the next test nor a leak report.
#pragma once

namespace textwin {

// _vinfo, the remembered cursor shape, _winfo (and with it the next handle
// and the help stack's pointer), every open window's blocks and every form's
// still hung on them given back, no allocation failure pending. The screen
// is not touched.
void reset_library();

}  // namespace textwin
