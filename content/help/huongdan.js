// Tapping a heading opens its part of the rules and closes the others.
document.querySelectorAll("section h2").forEach(function (heading) {
    heading.addEventListener("click", function () {
        var mine = heading.parentElement;
        var opening = mine.classList.contains("closed");
        document.querySelectorAll("section").forEach(function (part) { part.classList.add("closed"); });
        if (opening)
            mine.classList.remove("closed");
    });
});
