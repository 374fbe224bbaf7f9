# Whatever is wrong, the programs say what and where, and end with exit code 1.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
sim=("$BIN/varnel-sim" --desktop --data-dir "$scratch/data")

"${sim[@]}" --version | grep -q '^varnel-sim [0-9]'
"$BIN/varnel-walkthrough" --list | grep -qx module-3
refuses "There is no display" "${sim[@]}" --simulation samples
refuses "module-3" "${sim[@]}" --simulation module-99
refuses "$scratch/none.yaml: No such file" "${sim[@]}" --config "$scratch/none.yaml"
refuses "There is no display" "${sim[@]}" --config "$root/settings.example.yaml" --simulation samples
printf 'window:\n  widht: 800\n' >"$scratch/typo.yaml"
refuses "typo.yaml:2: unknown key 'widht'" "${sim[@]}" --config "$scratch/typo.yaml"

# Each case puts one damaged file in the place of a shipped one.
echo 'content: {folders: [site]}' >"$scratch/site.yaml"
replace() {
    rm -rf "$scratch/site"
    mkdir -p "$(dirname "$scratch/site/$1")"
    cat >"$scratch/site/$1"
}
site=(--config "$scratch/site.yaml")
head -c 900 "$BIN/../content/models/rv_tray/clamp.glb" | replace models/rv_tray/clamp.glb
refuses "site/models/rv_tray/clamp.glb: this is not" "${sim[@]}" "${site[@]}" --simulation module-3
echo noise | replace sounds/effects/chime.wav
refuses "site/sounds/effects/chime.wav: this is not" "${sim[@]}" "${site[@]}" --simulation module-3
printf 'objects:\n  - at: [1, 2]\n' | replace scenes/reactor.yaml
refuses "reactor.yaml:2: expected a list of 3" "${sim[@]}" "${site[@]}" --simulation module-3
printf 'module-3:\n  name: RV tray\n  scene: nowhere\n  template: simulations/module_3\n' |
    replace simulations.yaml
refuses "simulations.yaml:3: there is no file scenes/nowhere.yaml" "${sim[@]}" "${site[@]}" \
    --simulation module-3
printf 'objects:\n  - at: [0, 1e30, 0]\n' | replace scenes/reactor.yaml
refuses "reactor.yaml:2: this passes 10000" "$BIN/varnel-walkthrough" module-3 "${site[@]}"
echo '# to be written' | replace templates/simulations/module_3.yaml
refuses "module_3.yaml:1: the file is empty" "$BIN/varnel-walkthrough" module-3 "${site[@]}"

# The walkthrough notices content that cannot be trained in.
module=templates/simulations/module_3.yaml
sed 's/zone: innerKXPanelLeftSnapZone, //' "$root/content/$module" | replace $module
refuses "stuck at M3_S2_Installing_Inner_Panels-0" "$BIN/varnel-walkthrough" module-3 "${site[@]}"
refuses "'innerKXPanelLeftSnapZone' is empty" "$BIN/varnel-walkthrough" module-3 "${site[@]}"
sed 's/seat: {at: \[0.4, 10.2227/seat: {at: [0.4, 14/' "$root/content/$module" | replace $module
refuses "'rv_tray/clamp zone' at (0.40, 14.00, 0.80)" "$BIN/varnel-walkthrough" module-3 "${site[@]}"

# A clip that a site's bank leaves out is passed over, with one warning that names it.
grep -v Tray_VO2: "$root/content/narration/module3.yaml" | replace narration/module3.yaml
said=$("$BIN/varnel-walkthrough" module-3 "${site[@]}" 2>&1) || fail "module-3 stopped: $said"
[[ $said == *"module-3 was played to its end"* ]] || fail "module-3 did not end: $said"
named=$(grep -c "module3.yaml:1: no file supplies 'Bathtub_RV_Tray_VO2' of Module3_Sound" <<<"$said")
((named == 1)) || fail "the missing clip was named $named times: $said"
