#include "app/windows.h"

namespace velmor {

namespace {
Tform1* g_form1 = nullptr;
Tlogin* g_login = nullptr;
TnewLGD* g_newLGD = nullptr;
TAd* g_ad = nullptr;
Tform_quit* g_form_quit = nullptr;
Tform_setting* g_form_setting = nullptr;
Tform_splash* g_form_splash = nullptr;
} // namespace

Tform1* form1() { return g_form1; }
Tlogin* login() { return g_login; }
TnewLGD* newLGD() { return g_newLGD; }
TAd* ad() { return g_ad; }
Tform_quit* form_quit() { return g_form_quit; }
Tform_setting* form_setting() { return g_form_setting; }
Tform_splash* form_splash() { return g_form_splash; }

namespace detail {
void set_form1(Tform1* w) { g_form1 = w; }
void set_login(Tlogin* w) { g_login = w; }
void set_newLGD(TnewLGD* w) { g_newLGD = w; }
void set_ad(TAd* w) { g_ad = w; }
void set_form_quit(Tform_quit* w) { g_form_quit = w; }
void set_form_setting(Tform_setting* w) { g_form_setting = w; }
void set_form_splash(Tform_splash* w) { g_form_splash = w; }
} // namespace detail

} // namespace velmor
