# Sourced inside the screenshot scripts' Xvfb session: signs the running client in as the scripted
# server's player, by the places of the game id, password and connect button in the login window
# ($login), typing with the given delay in ms.
sign_in() {
  local delay="${1:-20}"
  xdotool mousemove --window "$login" 423 158 click 1
  xdotool type --delay "$delay" "12345"
  xdotool mousemove --window "$login" 423 186 click 1
  xdotool type --delay "$delay" "secret1"
  xdotool mousemove --window "$login" 465 278 click 1
  sleep 2
}
