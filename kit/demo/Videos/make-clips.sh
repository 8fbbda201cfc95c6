#!/usr/bin/env bash
# Draws the demo kit's videos: four-second 320 x 240 Theora clips with a caption, made with
# GStreamer's test source (base plugins only). Run it here to draw them again.
set -euo pipefail
cd "$(dirname "$0")"

clip() { # file, pattern, background colour, caption
    gst-launch-1.0 -q videotestsrc num-buffers=100 pattern="$2" background-color="$3" \
        ! video/x-raw,width=320,height=240,framerate=25/1 \
        ! textoverlay text="$4" valignment=bottom halignment=center font-desc="Sans Bold 14" \
        ! theoraenc quality=40 ! oggmux ! filesink location="$1"
}

clip package.ogv ball 0xff1d4e89 "What's in the box"
clip step1.ogv ball 0xff2e6b30 "Connect the phone line"
clip step2.ogv ball 0xff7a4a12 "Connect your computer"
clip step3.ogv ball 0xff6b2e5e "Switch the router on"
