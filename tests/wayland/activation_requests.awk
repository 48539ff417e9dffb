# Per window shown (a role given to a surface): "WINDOW REQUESTS FROM-KEYBOARD",
# its activation requests, and 1 when another window of the program had the
# keyboard as it was shown (0 when none had it). Surface ids are reused.
function surface() { match($0, /wl_surface@[0-9]+/); return substr($0, RSTART, RLENGTH) }
/get_xdg_surface\(new id/ { s = surface(); shown++; win[s] = shown; fromKeyboard[shown] = (focus != "") }
/wl_keyboard@[0-9]+\.enter\(/ { focus = surface() }
/wl_keyboard@[0-9]+\.leave\(/ { focus = "" }
/-> wl_surface@[0-9]+\.destroy\(/ { if (surface() == focus) focus = "" }
/xdg_activation_v1@[0-9]+\.activate\(/ { requests[win[surface()]]++ }
END { for (i = 1; i <= shown; i++) printf "%d %d %d\n", i, requests[i] + 0, fromKeyboard[i] + 0 }
