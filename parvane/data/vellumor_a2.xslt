# parvane's workspace for host versions below 17: the bar that BeginSession keeps present,
# with the button of the plug-in's command.
workspace 1
bar "vellumor2014" visible
button "parvane矢量版" "parvane矢量版"
