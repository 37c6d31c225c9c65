/*
 * Gives the shared item-list code the combo box's messages, in ItemMessages field order.
 */
#include "platform/win32/controls/combo_box.h"

namespace tarn::platform::win32 {

const ItemMessages combo_box_messages{CB_ADDSTRING, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL,
                                      CB_SETCURSEL};

}  // namespace tarn::platform::win32
