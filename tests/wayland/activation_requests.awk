# Per window shown (a role given to a surface): "WINDOW BEFORE AFTER", its
# activation requests before and after the compositor first gave it the keyboard.
/get_xdg_surface\(new id/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH); shown++; win[s] = shown; entered[s] = 0 }
/wl_keyboard@[0-9]+\.enter\(/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH); entered[s] = 1 }
/xdg_activation_v1@[0-9]+\.activate\(/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH); if (entered[s]) after[win[s]]++; else before[win[s]]++ }
END { for (i = 1; i <= shown; i++) printf "%d %d %d\n", i, before[i] + 0, after[i] + 0 }
