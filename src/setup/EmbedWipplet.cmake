# Writes a C source whose assembler part includes the uninstaller program's bytes
# between the symbols zev_wipplet_image and zev_wipplet_image_end.
file(WRITE "${OUT}" "/* Generated: the uninstaller program built into the installer. */\n"
  "__asm__(\".section .rodata\\n\"\n"
  "        \".global zev_wipplet_image\\n\"\n"
  "        \".global zev_wipplet_image_end\\n\"\n"
  "        \".balign 16\\n\"\n"
  "        \"zev_wipplet_image:\\n\"\n"
  "        \".incbin \\\"${IMAGE}\\\"\\n\"\n"
  "        \"zev_wipplet_image_end:\\n\"\n"
  "        \".byte 0\\n\"\n"
  "        \".previous\\n\");\n")
