#pragma once

// The program's windows are single instances, each reached through one accessor that is set when
// the window is created and cleared when it is destroyed (nullptr outside that time).

namespace velmor {

class Tform1;
class Tlogin;
class TnewLGD;
class TAd;
class Tform_quit;
class Tform_setting;
class Tform_splash;

Tform1* form1();
Tlogin* login();
TnewLGD* newLGD();
TAd* ad();
Tform_quit* form_quit();
Tform_setting* form_setting();
Tform_splash* form_splash();

namespace detail {
// Called by the windows' constructors (this) and destructors (nullptr) only.
void set_form1(Tform1* w);
void set_login(Tlogin* w);
void set_newLGD(TnewLGD* w);
void set_ad(TAd* w);
void set_form_quit(Tform_quit* w);
void set_form_setting(Tform_setting* w);
void set_form_splash(Tform_splash* w);
} // namespace detail

} // namespace velmor
